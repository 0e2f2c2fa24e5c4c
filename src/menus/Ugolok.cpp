/*
 * Shows a grown-up how well the child knows each colour, how this week compares with the last and
 * how long was played. Pokazat() reads the progress record, reduces two kinds of game to one share
 * per colour, sorts the colours weakest first and fills the page row by row in that order. The
 * static text and sorting helpers work from their arguments alone. A reset goes from the dialog
 * through a flag to update(), which clears the record and calls Pokazat() again. UgolokKnopka is
 * the way in: it asks the keypad gate and opens the scene when called back.
 */
#include "menus/Ugolok.h"

#include <algorithm>
#include <cmath>

#include "conventions/ProgressRecord.h"
#include "frame/AndroidDialogs.h"
#include "frame/Fading.h"
#include "menus/ParentalControl.h"
#include "menus/PlayClock.h"

namespace raduga {

namespace {
constexpr Color kPolnaya{0.26f, 0.63f, 0.28f, 1};    // well known
constexpr Color kSrednyaya{0.98f, 0.75f, 0.18f, 1};  // on the way
constexpr Color kSlabaya{0.90f, 0.45f, 0.35f, 1};    // to practise
// From this share up a colour counts as well known, both for the bars and for the advice; below
// kSlabo it is drawn as one to practise.
constexpr float kHorosho = 0.8f;
constexpr float kSlabo = 0.5f;
constexpr const char* kUgolokScene = "Ugolok";

// No answers give 0, which also avoids a division by zero; callers tell "none" from "all wrong" by
// the count.
float dolya(int prav, int vsego) { return vsego > 0 ? static_cast<float>(prav) / static_cast<float>(vsego) : 0.f; }

// Correctly rounded, 7 / 9 and 14 / 18 give the same float: equal shares stay equal.
std::vector<float> doli(const std::vector<int>& prav, const std::vector<int>& vsego) {
    std::vector<float> out;
    out.reserve(prav.size());
    for (std::size_t i = 0; i < prav.size() && i < vsego.size(); ++i) out.push_back(dolya(prav[i], vsego[i]));
    return out;
}
}  // namespace

std::string Ugolok::imya(MyColors c) {
    // The order must follow the indexes of MyColors, since toIndex() picks the name. An index
    // outside the table gives an empty name.
    static const char* const kImena[kColorCount] = {"белый",      "чёрный",    "серый",   "коричневый",
                                                    "фиолетовый", "голубой",   "синий",   "зелёный",
                                                    "жёлтый",     "оранжевый", "красный", "розовый"};
    const int i = toIndex(c);
    return i >= 0 && i < kColorCount ? kImena[i] : "";
}

std::vector<MyColors> Ugolok::uporyadochit(const std::vector<int>& prav, const std::vector<int>& vsego) {
    return uporyadochit(doli(prav, vsego), vsego);
}

// Both lists are indexed by colour and must hold kColorCount entries, as the lookups do not check.
std::vector<MyColors> Ugolok::uporyadochit(const std::vector<float>& dolya, const std::vector<int>& vsego) {
    std::vector<MyColors> out;
    out.reserve(kColorCount);
    for (int i = 0; i < kColorCount; ++i) out.push_back(static_cast<MyColors>(i));
    auto n = [&](MyColors c) { return vsego[static_cast<std::size_t>(toIndex(c))]; };
    auto d = [&](MyColors c) { return dolya[static_cast<std::size_t>(toIndex(c))]; };
    std::stable_sort(out.begin(), out.end(), [&](MyColors a, MyColors b) {
        // Colours with enough answers come first, weakest share leading, and equal shares put the
        // one with fewer answers ahead. Colours with too few answers follow, fewest first,
        // whatever their share. So 0.5 comes before 0.9, and a share of 0 from too few answers
        // comes after both. Full ties keep the colour order, as the sort is stable.
        const bool ea = n(a) >= kMaloDannix, eb = n(b) >= kMaloDannix;
        if (ea != eb) return ea;
        if (!ea) return n(a) < n(b);
        if (d(a) != d(b)) return d(a) < d(b);
        return n(a) < n(b);
    });
    return out;
}

std::string Ugolok::sovetText(const std::vector<MyColors>& por, const std::vector<int>& prav,
                              const std::vector<int>& vsego) {
    return sovetText(por, doli(prav, vsego), vsego);
}

// Looks only at the first colour, so `por` must come from uporyadochit() with the same lists. If
// that one has too few answers, all have, because colours with enough are sorted ahead. If its
// share reaches kHorosho, so does that of every colour with enough answers.
std::string Ugolok::sovetText(const std::vector<MyColors>& por, const std::vector<float>& dolya,
                              const std::vector<int>& vsego) {
    if (por.empty()) return "";
    const auto i = static_cast<std::size_t>(toIndex(por.front()));
    if (vsego[i] < kMaloDannix) return "Пока мало ответов: поиграйте вместе в игры с шариками, фруктами и цветами.";
    if (dolya[i] >= kHorosho) return "Все цвета с ответами узнаются хорошо. Попробуйте игры с новыми цветами!";
    return "Совет: поиграйте с цветом «" + imya(por.front()) + "» — его ребёнок узнаёт реже других.";
}

namespace {
std::string kindFigure(const char* label, float d, int n) {
    if (n == 0) return std::string(label) + " —";
    if (n < Ugolok::kMaloDannix) return std::string(label) + " мало (" + std::to_string(n) + ")";
    // 7 right of 9 is 0.778 and reads as "78% из 9".
    return std::string(label) + " " + std::to_string(std::lround(d * 100)) + "% из " + std::to_string(n);
}

// The bar of one kind: none on too few answers (an empty track says "not known yet", not "not
// known"), else grown from the track's left end.
void drawBar(SpriteView* s, float d, int n, float length) {
    if (!s) return;
    // The scale along x is the share itself, so the sprite at full scale must be `length` wide.
    const float dl = n >= Ugolok::kMaloDannix ? d : 0.f;
    s->node()->setLive(dl > 0);
    Vec3 sc = s->transform().localScale();
    sc.x = dl;
    s->transform().setLocalScale(sc);
    Vec3 pos = s->transform().localPosition();
    // A sprite scales about its middle, so it is moved left by half of what it lost. With length 4
    // and share 0.25 the bar is 1 wide and centred at -1.5, from -2 to -1: its left end stays on
    // the track's.
    pos.x = -length * (1 - dl) / 2;
    s->transform().setLocalPosition(pos);
    s->color = d >= kHorosho ? kPolnaya : d >= kSlabo ? kSrednyaya : kSlabaya;
}
}  // namespace

std::string Ugolok::trendText(const WeekTally& now, const WeekTally& before) {
    const int fewest = ProgressRecord::kFewestInWeek;
    if (now.answers < fewest || before.answers < fewest)
        return "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе.";
    const double a = static_cast<double>(now.right) / now.answers;
    const double b = static_cast<double>(before.right) / before.answers;
    // Rounded before they are compared, so the words agree with the printed figures: 75 against 70
    // is still "the same", 76 against 70 is "better".
    const long pa = std::lround(a * 100), pb = std::lround(b * 100);
    // Within five points is the same week again: a single answer moves a small week's share further.
    const char* words = pa - pb > 5   ? "лучше, чем неделю назад"
                        : pb - pa > 5 ? "хуже, чем неделю назад"
                                      : "так же, как неделю назад";
    return std::string("Эта неделя: ") + words + " (" + std::to_string(pa) + "% против " + std::to_string(pb) + "%)";
}

std::string Ugolok::playText(const ProgressRecord& r, std::int64_t now) {
    static const char* const kDni[7] = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"};  // 1970-01-01 was a Thursday
    const std::int64_t today = dayOf(now);
    auto minutes = [&](std::int64_t day) { return std::to_string(std::lround(r.playSeconds(day) / 60)); };
    std::string out = "Время игры, минуты: сегодня " + minutes(today);
    for (std::int64_t back = 1; back < static_cast<std::int64_t>(ProgressRecord::kDays); ++back) {
        const std::int64_t day = today - back;
        // Day 0 gives index 4, "чт". Adding 7 before the second remainder keeps the index from
        // going negative for days before 1970: day -5 gives -1, then 6, "сб".
        out += std::string(" · ") + kDni[((day + 4) % 7 + 7) % 7] + " " + minutes(day);
    }
    return out;
}

std::string Ugolok::figures(float pick, int pickN, float sort, int sortN) {
    return kindFigure("найти", pick, pickN) + " · " + kindFigure("разложить", sort, sortN);
}

void Ugolok::start() {
    sbrositZaprosheno_ = false;  // an answer left from an earlier visit resets nothing
    nastroikiOtkriti = false;
    // Sets which page is live from the flag just cleared, so each visit begins on the progress
    // page.
    pokazatStranicu();
    Pokazat();
}

void Ugolok::NajaliStranicu() {
    nastroikiOtkriti = !nastroikiOtkriti;
    pokazatStranicu();
}

void Ugolok::pokazatStranicu() {
    if (Node* o = stranicaUspehov.get()) o->setLive(!nastroikiOtkriti);
    if (Node* o = stranicaNastroek.get()) o->setLive(nastroikiOtkriti);
}

void Ugolok::update() {
    // Takes the request and clears it in one step, so one confirmed dialog clears the record once.
    if (!sbrositZaprosheno_.exchange(false)) return;
    ProgressRecord::shared().clear();
    Pokazat();
}

void Ugolok::NajaliSbrosit() {
    AndroidDialogs::ShowAlertDialog(
        "Сбросить успехи?", "Все записанные ответы ребёнка будут удалены. Это нельзя отменить.", "Сбросить", "Отмена",
        [] { sbrositZaprosheno_ = true; }, [] {}, true);
}

void Ugolok::Pokazat() {
    // The minutes up to this moment, the corner's own included.
    if (PlayClock* p = PlayClock::instance()) p->write();
    const ProgressRecord& r = ProgressRecord::shared();
    // Every list is refilled from nothing, so Pokazat() can be called again after a reset without
    // old figures staying behind.
    pravilnix.assign(kColorCount, 0);
    otvetov.assign(kColorCount, 0);
    znanie.assign(kColorCount, 0.f);
    picking.assign(kColorCount, 0.f);
    sorting.assign(kColorCount, 0.f);
    pickingAnswers.assign(kColorCount, 0);
    sortingAnswers.assign(kColorCount, 0);
    for (int i = 0; i < kColorCount; ++i) {
        const auto c = static_cast<MyColors>(i);
        const auto k = static_cast<std::size_t>(i);
        picking[k] = r.knowledge(c, GameKind::picking);
        sorting[k] = r.knowledge(c, GameKind::sorting);
        pickingAnswers[k] = r.answers(c, GameKind::picking);
        sortingAnswers[k] = r.answers(c, GameKind::sorting);
        // A colour is as known as its weaker kind: one found among balloons but never sorted onto its
        // vase is not yet known. Too few answers in both kinds rank as too few.
        const bool p = pickingAnswers[k] >= kMaloDannix, s = sortingAnswers[k] >= kMaloDannix;
        // With enough answers in both kinds, 0.9 picking and 0.6 sorting give 0.6. With enough in
        // one kind, that kind's share stands alone; with enough in neither, the share is 0.
        znanie[k] = p && s ? std::min(picking[k], sorting[k]) : p ? picking[k] : s ? sorting[k] : 0.f;
        // The larger count, so a colour ranks as having enough answers as soon as one kind does.
        otvetov[k] = std::max(pickingAnswers[k], sortingAnswers[k]);
        // Right answers come from the kind that set the share above; picking wins a tie, and
        // sorting stands in when neither kind has enough.
        pravilnix[k] = p && (!s || picking[k] <= sorting[k]) ? r.rightAnswers(c, GameKind::picking)
                                                             : r.rightAnswers(c, GameKind::sorting);
    }
    poryadok = uporyadochit(znanie, otvetov);
    const std::int64_t now = Platform::clock().nowLocal();
    const std::int64_t monday = mondayOf(now);
    // Weeks are named by the day number of their Monday, so 7 less is the week before.
    if (Text* t = trend.get()) t->text = trendText(r.allColours(monday), r.allColours(monday - 7));
    if (Text* t = playTime.get()) t->text = playText(r, now);
    // Holds kWeeks places for each row, in the order shown and not by colour. A negative share
    // means a week with nothing to show, as the test on `empty` below reads it.
    weekShares.assign(poryadok.size() * ProgressRecord::kWeeks, -1.f);
    for (std::size_t row = 0; row < poryadok.size(); ++row) {
        const MyColors c = poryadok[row];
        // `row` is the place on the page and `i` the colour. The scene's labels and bars go by
        // row, the figures and massivCvetov by colour; mixing the two would show one colour's
        // results beside another's name.
        const auto i = static_cast<std::size_t>(toIndex(c));
        // The size checks let a scene have fewer rows, or lack some of the parts, than there are
        // colours.
        if (row < massivObrazcov.size())
            if (SpriteView* s = massivObrazcov[row].get(); s && i < massivCvetov.size()) s->color = massivCvetov[i];
        if (row < massivImen.size())
            if (Text* t = massivImen[row].get()) t->text = imya(c);
        // Weighed by each answer's chance: a guess among two vases is no knowing.
        if (row < massivPolosok.size()) drawBar(massivPolosok[row].get(), picking[i], pickingAnswers[i], dlinaPolosi);
        if (row < sortingBars.size()) drawBar(sortingBars[row].get(), sorting[i], sortingAnswers[i], dlinaPolosi);
        if (row < massivChisel.size())
            if (Text* t = massivChisel[row].get())
                t->text = figures(picking[i], pickingAnswers[i], sorting[i], sortingAnswers[i]);
        const std::vector<float> shares = r.weeklyShares(c, now);
        for (std::size_t k = 0; k < shares.size(); ++k) {
            // Rows lie one after another: row 2, week 3 is at 2 * kWeeks + 3. The write below
            // relies on weeklyShares() giving at most kWeeks values; more would run into the next
            // row.
            const std::size_t at = row * ProgressRecord::kWeeks + k;
            weekShares[at] = shares[k];
            const bool empty = shares[k] < 0;
            if (at < weekBoxes.size())
                if (SpriteView* s = weekBoxes[at].get()) s->node()->setLive(empty);
            if (at >= weekBars.size()) continue;
            SpriteView* s = weekBars[at].get();
            if (!s) continue;
            s->node()->setLive(!empty);
            if (empty) continue;
            // Standing on one line; none right keeps a stub, so it reads as a week of none right.
            const float h = weekBarHeight * std::max(0.12f, shares[k]);
            Vec3 sc = s->transform().localScale();
            sc.y = h / weekBarHeight;
            s->transform().setLocalScale(sc);
            Vec3 pos = s->transform().localPosition();
            // Moved down by half of the missing height to keep the foot in place. With a full
            // height of 2 and a share of 0.5 the bar is 1 high and centred at -0.5, so it still
            // starts at -1.
            pos.y = -(weekBarHeight - h) / 2;
            s->transform().setLocalPosition(pos);
            // Coloured by the true share, not by the height, so the stub of a week with none right
            // stays in the weakest colour.
            s->color = shares[k] >= kHorosho ? kPolnaya : shares[k] >= kSlabo ? kSrednyaya : kSlabaya;
        }
    }
    // Uses the very lists that `poryadok` was sorted by, as sovetText() needs.
    if (Text* t = sovet.get()) t->text = sovetText(poryadok, znanie, otvetov);
}

void Ugolok::reflect(TypeBuilder<Ugolok>& t) {
    t.field("massivObrazcov", &Ugolok::massivObrazcov)
        .field("massivImen", &Ugolok::massivImen)
        .field("massivPolosok", &Ugolok::massivPolosok)
        .field("sortingBars", &Ugolok::sortingBars)
        .field("massivChisel", &Ugolok::massivChisel)
        .field("massivCvetov", &Ugolok::massivCvetov)
        .field("sovet", &Ugolok::sovet)
        .field("trend", &Ugolok::trend)
        .field("playTime", &Ugolok::playTime)
        .field("weekBars", &Ugolok::weekBars)
        .field("weekBoxes", &Ugolok::weekBoxes)
        .field("weekBarHeight", &Ugolok::weekBarHeight)
        .field("weekShares", &Ugolok::weekShares)
        .field("dlinaPolosi", &Ugolok::dlinaPolosi)
        .field("stranicaUspehov", &Ugolok::stranicaUspehov)
        .field("stranicaNastroek", &Ugolok::stranicaNastroek)
        .field("poryadok", &Ugolok::poryadok)
        .field("pravilnix", &Ugolok::pravilnix)
        .field("otvetov", &Ugolok::otvetov)
        .field("znanie", &Ugolok::znanie)
        .field("picking", &Ugolok::picking)
        .field("sorting", &Ugolok::sorting)
        .field("pickingAnswers", &Ugolok::pickingAnswers)
        .field("sortingAnswers", &Ugolok::sortingAnswers)
        .field("nastroikiOtkriti", &Ugolok::nastroikiOtkriti);
    // These handlers are registered by name, and a renamed one must keep its string in step with
    // whatever calls it.
    t.method("Pokazat", &Ugolok::Pokazat)
        .method("NajaliSbrosit", &Ugolok::NajaliSbrosit)
        .method("NajaliStranicu", &Ugolok::NajaliStranicu);
}

void UgolokKnopka::NajaliUgolok() {
    // The keypad, not the three-answer gate: the corner holds a reset, and three random presses
    // would pass the other about as often as not.
    if (ParentalControl* gate = ParentalControl::instance())
        gate->Pokazat(node());
    else
        Log::error("UgolokKnopka: the scene " + Scenes::activeName() + " has no keypad gate");
}

void UgolokKnopka::ProshliProverku() {
    // The scene opens through the fade when there is one; without it a plain load still gets the
    // grown-up in.
    if (Fading* f = Fading::Instance())
        f->OpenScene(kUgolokScene, f->defaultColor);
    else
        Scenes::load(kUgolokScene);
}

void UgolokKnopka::reflect(TypeBuilder<UgolokKnopka>& t) {
    // The gate calls ProshliProverku by this name after a right answer, so the string has to match
    // the one in ParentalControl::Judge().
    t.method("NajaliUgolok", &UgolokKnopka::NajaliUgolok).method("ProshliProverku", &UgolokKnopka::ProshliProverku);
}

}  // namespace raduga
