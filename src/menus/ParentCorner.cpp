/*
 * Turns the recorded quiz answers into the texts, bars and row order of the grown-up's screen, and
 * holds the menu button that leads there. Nearly everything passes through Refresh: it reads the
 * shared ProgressRecord into arrays indexed by colour, ranks the colours, then writes the result
 * into widgets indexed by row. The static text helpers take plain figures and touch no scene
 * object. A reset travels the long way round: the dialog only raises resetAsked_, and the next
 * update empties the record and calls Refresh. The scene-set widget lists may be shorter than the
 * data or hold empty references, so each is checked before use.
 */
#include "menus/ParentCorner.h"

#include <algorithm>
#include <cmath>

#include "conventions/ProgressRecord.h"
#include "frame/AndroidDialogs.h"
#include "frame/Fading.h"
#include "menus/ParentalControl.h"
#include "menus/PlayClock.h"

namespace raduga {

namespace {
constexpr Color kWellKnown{0.26f, 0.63f, 0.28f, 1};   // well known
constexpr Color kOnTheWay{0.98f, 0.75f, 0.18f, 1};    // on the way
constexpr Color kToPractise{0.90f, 0.45f, 0.35f, 1};  // to practise
// Lower bounds of the colour bands, both inclusive: a share of 0.8 is well known, 0.5 up to 0.8 is
// on the way, less is to practise. The advice line uses kWell too, so the words and the bar
// colours agree.
constexpr float kWell = 0.8f;
constexpr float kWeak = 0.5f;
constexpr const char* kCornerScene = "ParentCorner";

// No answers count as a share of 0, which also avoids dividing by zero.
float share(int right, int total) { return total > 0 ? static_cast<float>(right) / static_cast<float>(total) : 0.f; }

// Correctly rounded, 7 / 9 and 14 / 18 give the same float: equal shares stay equal.
std::vector<float> sharesOf(const std::vector<int>& right, const std::vector<int>& total) {
    std::vector<float> out;
    out.reserve(right.size());
    for (std::size_t i = 0; i < right.size() && i < total.size(); ++i) out.push_back(share(right[i], total[i]));
    return out;
}
}  // namespace

// A value outside the palette gives an empty name, so callers can put the result straight into a
// sentence. The names must stay in MyColors order, since the enum value is the index.
std::string ParentCorner::colourName(MyColors c) {
    static const char* const kNames[kColorCount] = {"белый",      "чёрный",    "серый",   "коричневый",
                                                    "фиолетовый", "голубой",   "синий",   "зелёный",
                                                    "жёлтый",     "оранжевый", "красный", "розовый"};
    const int i = toIndex(c);
    return i >= 0 && i < kColorCount ? kNames[i] : "";
}

// Both lists need kColorCount entries: sharesOf stops at the shorter one, while the sort looks up
// every colour in both.
std::vector<MyColors> ParentCorner::rank(const std::vector<int>& right, const std::vector<int>& total) {
    return rank(sharesOf(right, total), total);
}

// Starts from palette order and sorts stably, so colours equal in every test keep that order. With
// shares 0.8 of 5 answers, 0.33 of 6, and two colours of 4 and 2 answers, the order is 0.33, 0.8,
// then the one with 2, then the one with 4.
std::vector<MyColors> ParentCorner::rank(const std::vector<float>& share, const std::vector<int>& total) {
    std::vector<MyColors> out;
    out.reserve(kColorCount);
    for (int i = 0; i < kColorCount; ++i) out.push_back(static_cast<MyColors>(i));
    auto n = [&](MyColors c) { return total[static_cast<std::size_t>(toIndex(c))]; };
    auto d = [&](MyColors c) { return share[static_cast<std::size_t>(toIndex(c))]; };
    std::stable_sort(out.begin(), out.end(), [&](MyColors a, MyColors b) {
        const bool ea = n(a) >= kFewAnswers, eb = n(b) >= kFewAnswers;
        // Colours with enough answers come before the rest whatever their share, so a poor share
        // from two answers never heads the list.
        if (ea != eb) return ea;
        if (!ea) return n(a) < n(b);
        // The exact float comparison is meant: a tolerance here would make "equal" non-transitive,
        // and std::stable_sort needs a strict weak ordering.
        if (d(a) != d(b)) return d(a) < d(b);
        return n(a) < n(b);
    });
    return out;
}

std::string ParentCorner::adviceText(const std::vector<MyColors>& order, const std::vector<int>& right,
                                     const std::vector<int>& total) {
    return adviceText(order, sharesOf(right, total), total);
}

// Looks only at the first colour, so order must come from rank with the same share and total. If
// the first has too few answers, then so have all the others, because rank puts the answered ones
// ahead. If the first reaches kWell, every colour with enough answers does, being ranked no lower.
std::string ParentCorner::adviceText(const std::vector<MyColors>& order, const std::vector<float>& share,
                                     const std::vector<int>& total) {
    if (order.empty()) return "";
    const auto i = static_cast<std::size_t>(toIndex(order.front()));
    if (total[i] < kFewAnswers) return "Пока мало ответов: поиграйте вместе в игры с шариками, фруктами и цветами.";
    if (share[i] >= kWell) return "Все цвета с ответами узнаются хорошо. Попробуйте игры с новыми цветами!";
    return "Совет: поиграйте с цветом «" + colourName(order.front()) + "» — его ребёнок узнаёт реже других.";
}

namespace {
// Percentages are withheld below kFewAnswers, and the bare count is shown instead. A share of 7 /
// 9 prints as "78% из 9", three answers as "мало (3)".
std::string kindFigure(const char* label, float d, int n) {
    if (n == 0) return std::string(label) + " —";
    if (n < ParentCorner::kFewAnswers) return std::string(label) + " мало (" + std::to_string(n) + ")";
    return std::string(label) + " " + std::to_string(std::lround(d * 100)) + "% из " + std::to_string(n);
}

// The bar of one kind: none on too few answers (an empty track says "not known yet", not "not
// known"), else grown from the track's left end.
void drawBar(SpriteView* s, float d, int n, float length) {
    if (!s) return;
    const float dl = n >= ParentCorner::kFewAnswers ? d : 0.f;
    s->node()->setLive(dl > 0);
    Vec3 sc = s->transform().localScale();
    sc.x = dl;
    s->transform().setLocalScale(sc);
    Vec3 pos = s->transform().localPosition();
    // Scaling shrinks the sprite around its centre, so it is moved left by half of the lost
    // length. With length 3 and a share of 0.6 the bar is 1.8 long and x becomes -0.6, so it spans
    // -1.5 to 0.3. This takes the track to be centred on local x 0.
    pos.x = -length * (1 - dl) / 2;
    s->transform().setLocalPosition(pos);
    s->color = d >= kWell ? kWellKnown : d >= kWeak ? kOnTheWay : kToPractise;
}
}  // namespace

std::string ParentCorner::trendText(const WeekTally& now, const WeekTally& before) {
    // Both weeks must reach this minimum. While it is above zero it also keeps the divisions below
    // from a zero divisor.
    const int fewest = ProgressRecord::kFewestInWeek;
    if (now.answers < fewest || before.answers < fewest)
        return "Сравнить недели пока нельзя: нужно больше ответов на этой и прошлой неделе.";
    const double a = static_cast<double>(now.right) / now.answers;
    const double b = static_cast<double>(before.right) / before.answers;
    // The shares are rounded before they are compared, so the words always agree with the printed
    // figures: 75% against 70% is "the same", 76% against 70% is "better".
    const long pa = std::lround(a * 100), pb = std::lround(b * 100);
    // Within five points is the same week again: a single answer moves a small week's share further.
    const char* words = pa - pb > 5   ? "лучше, чем неделю назад"
                        : pb - pa > 5 ? "хуже, чем неделю назад"
                                      : "так же, как неделю назад";
    return std::string("Эта неделя: ") + words + " (" + std::to_string(pa) + "% против " + std::to_string(pb) + "%)";
}

std::string ParentCorner::playText(const ProgressRecord& r, std::int64_t now) {
    static const char* const kWeekdays[7] = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"};  // 1970-01-01 was a Thursday
    const std::int64_t today = dayOf(now);
    auto minutes = [&](std::int64_t day) { return std::to_string(std::lround(r.playSeconds(day) / 60)); };
    std::string out = "Время игры, минуты: сегодня " + minutes(today);
    for (std::int64_t back = 1; back < static_cast<std::int64_t>(ProgressRecord::kDays); ++back) {
        const std::int64_t day = today - back;
        // Day 0 gives index 4, "чт". The second modulo is for days before 1970, where % yields a
        // negative result: day -5 gives -1, then 6, "сб".
        out += std::string(" · ") + kWeekdays[((day + 4) % 7 + 7) % 7] + " " + minutes(day);
    }
    return out;
}

std::string ParentCorner::figures(float pick, int pickN, float sort, int sortN) {
    return kindFigure("найти", pick, pickN) + " · " + kindFigure("разложить", sort, sortN);
}

// resetAsked_ is static and outlives the object, so it has to be lowered here, before the first
// update could act on it.
void ParentCorner::start() {
    resetAsked_ = false;  // an answer left from an earlier visit resets nothing
    settingsShown = false;
    showPage();
    Refresh();
}

// Only switches pages; the figures stay as the last Refresh left them.
void ParentCorner::TurnPage() {
    settingsShown = !settingsShown;
    showPage();
}

// Both pages follow the one flag, so they are never live together when both are set.
void ParentCorner::showPage() {
    if (Node* o = progressPage.get()) o->setLive(!settingsShown);
    if (Node* o = settingsPage.get()) o->setLive(settingsShown);
}

void ParentCorner::update() {
    // exchange reads and lowers the flag in one atomic step. One answer therefore clears the
    // record once, and an answer arriving just afterwards waits for the next frame instead of
    // being lost.
    if (!resetAsked_.exchange(false)) return;
    ProgressRecord::shared().clear();
    Refresh();
}

// The positive callback captures nothing, so it may run after this object has gone. It must not
// clear the record or redraw itself, because it may be on another thread.
void ParentCorner::AskReset() {
    AndroidDialogs::ShowAlertDialog(
        "Сбросить успехи?", "Все записанные ответы ребёнка будут удалены. Это нельзя отменить.", "Сбросить", "Отмена",
        [] { resetAsked_ = true; }, [] {}, true);
}

void ParentCorner::Refresh() {
    // The minutes up to this moment, the corner's own included.
    if (PlayClock* p = PlayClock::instance()) p->write();
    const ProgressRecord& r = ProgressRecord::shared();
    // Refilling every list to kColorCount drops the previous figures and makes indexing by colour
    // valid below.
    rightAnswers.assign(kColorCount, 0);
    answers.assign(kColorCount, 0);
    knowledge.assign(kColorCount, 0.f);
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
        const bool p = pickingAnswers[k] >= kFewAnswers, s = sortingAnswers[k] >= kFewAnswers;
        // A kind takes part only with enough answers. Picking 0.9 of 8 with sorting 0.6 of 3 gives
        // 0.9; once sorting has 5 answers, the same shares give 0.6.
        knowledge[k] = p && s ? std::min(picking[k], sorting[k]) : p ? picking[k] : s ? sorting[k] : 0.f;
        // The larger count, not the sum: 3 and 4 answers give 4, still too few, because neither
        // kind says anything yet.
        answers[k] = std::max(pickingAnswers[k], sortingAnswers[k]);
        // Follows the kind that decided knowledge, with a tie going to picking. It is not a
        // numerator for answers[k], which may come from the other kind: picking 0.9 of 12 and
        // sorting 0.6 of 5 give sorting's right answers beside a count of 12.
        rightAnswers[k] = p && (!s || picking[k] <= sorting[k]) ? r.rightAnswers(c, GameKind::picking)
                                                                : r.rightAnswers(c, GameKind::sorting);
    }
    order = rank(knowledge, answers);
    const std::int64_t now = Platform::clock().nowLocal();
    const std::int64_t monday = mondayOf(now);
    if (Text* t = trend.get()) t->text = trendText(r.allColours(monday), r.allColours(monday - 7));
    if (Text* t = playTime.get()) t->text = playText(r, now);
    // -1 marks an empty week, so any week the record does not return stays empty rather than
    // reading as none right.
    weekShares.assign(order.size() * ProgressRecord::kWeeks, -1.f);
    for (std::size_t row = 0; row < order.size(); ++row) {
        const MyColors c = order[row];
        // From here on row picks the widget and i the colour's figures; the two differ as soon as
        // the ranking departs from palette order.
        const auto i = static_cast<std::size_t>(toIndex(c));
        if (row < swatches.size())
            if (SpriteView* s = swatches[row].get(); s && i < palette.size()) s->color = palette[i];
        if (row < colourNames.size())
            if (Text* t = colourNames[row].get()) t->text = colourName(c);
        // Weighed by each answer's chance: a guess among two vases is no knowing.
        if (row < pickingBars.size()) drawBar(pickingBars[row].get(), picking[i], pickingAnswers[i], barLength);
        if (row < sortingBars.size()) drawBar(sortingBars[row].get(), sorting[i], sortingAnswers[i], barLength);
        if (row < figureLines.size())
            if (Text* t = figureLines[row].get())
                t->text = figures(picking[i], pickingAnswers[i], sorting[i], sortingAnswers[i]);
        const std::vector<float> shares = r.weeklyShares(c, now);
        for (std::size_t k = 0; k < shares.size(); ++k) {
            // Row-major: with eight weeks, row 2 and week 3 land on 19. weeklyShares must return
            // at most kWeeks entries, or a row would run into the next and the last one past the
            // end.
            const std::size_t at = row * ProgressRecord::kWeeks + k;
            weekShares[at] = shares[k];
            const bool empty = shares[k] < 0;
            if (at < weekBoxes.size())
                if (SpriteView* s = weekBoxes[at].get()) s->node()->setLive(empty);
            // Comes after the box has been set, so a missing bar does not leave its box in the
            // wrong state.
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
            pos.y = -(weekBarHeight - h) / 2;
            s->transform().setLocalPosition(pos);
            s->color = shares[k] >= kWell ? kWellKnown : shares[k] >= kWeak ? kOnTheWay : kToPractise;
        }
    }
    if (Text* t = advice.get()) t->text = adviceText(order, knowledge, answers);
}

// Registers the scene-set references and the computed state alike. resetAsked_ is not among them,
// as it belongs to no single object.
void ParentCorner::reflect(TypeBuilder<ParentCorner>& t) {
    t.field("swatches", &ParentCorner::swatches)
        .field("colourNames", &ParentCorner::colourNames)
        .field("pickingBars", &ParentCorner::pickingBars)
        .field("sortingBars", &ParentCorner::sortingBars)
        .field("figureLines", &ParentCorner::figureLines)
        .field("palette", &ParentCorner::palette)
        .field("advice", &ParentCorner::advice)
        .field("trend", &ParentCorner::trend)
        .field("playTime", &ParentCorner::playTime)
        .field("weekBars", &ParentCorner::weekBars)
        .field("weekBoxes", &ParentCorner::weekBoxes)
        .field("weekBarHeight", &ParentCorner::weekBarHeight)
        .field("weekShares", &ParentCorner::weekShares)
        .field("barLength", &ParentCorner::barLength)
        .field("progressPage", &ParentCorner::progressPage)
        .field("settingsPage", &ParentCorner::settingsPage)
        .field("order", &ParentCorner::order)
        .field("rightAnswers", &ParentCorner::rightAnswers)
        .field("answers", &ParentCorner::answers)
        .field("knowledge", &ParentCorner::knowledge)
        .field("picking", &ParentCorner::picking)
        .field("sorting", &ParentCorner::sorting)
        .field("pickingAnswers", &ParentCorner::pickingAnswers)
        .field("sortingAnswers", &ParentCorner::sortingAnswers)
        .field("settingsShown", &ParentCorner::settingsShown);
    t.method("Refresh", &ParentCorner::Refresh)
        .method("AskReset", &ParentCorner::AskReset)
        .method("TurnPage", &ParentCorner::TurnPage);
}

// Only shows the keypad; the scene change is in ProshliProverku. With no gate in the scene it logs
// and stays in the menu rather than going on without the question.
void CornerButton::OpenCorner() {
    // The keypad, not the three-answer gate: the corner holds a reset, and three random presses
    // would pass the other about as often as not.
    if (ParentalControl* gate = ParentalControl::instance())
        gate->Pokazat(node());
    else
        Log::error("CornerButton: the scene " + Scenes::activeName() + " has no keypad gate");
}

// Asks nothing itself, so it relies on being called after the gate. Without a Fading the scene is
// loaded directly, and the way in still works.
void CornerButton::ProshliProverku() {
    if (Fading* f = Fading::Instance())
        f->OpenScene(kCornerScene, f->defaultColor);
    else
        Scenes::load(kCornerScene);
}

void CornerButton::reflect(TypeBuilder<CornerButton>& t) {
    t.method("OpenCorner", &CornerButton::OpenCorner).method("ProshliProverku", &CornerButton::ProshliProverku);
}

}  // namespace raduga
