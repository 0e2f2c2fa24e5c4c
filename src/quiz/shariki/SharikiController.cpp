/*
 * Drives the balloon quiz as a chain of sequences. start shuffles the deals and launches
 * NovayaRazdacha, which has the task voiced, hands out colours, shows the balloons and then lets
 * taps count. NajaliNaSharik judges a tap, and when the asked balloons are gone ZakonchitRazdachu
 * clears up and either starts the next deal or hands over to ZakonchitIgru. tekIndex picks the
 * current entry of massivSpritov for all of them, and idetRazdacha keeps taps out between deals.
 */
#include "quiz/shariki/SharikiController.h"

#include "frame/TaskReminder.h"
#include "quiz/shared/Finale.h"
#include "quiz/shared/Label.h"
#include "quiz/shared/Voice.h"

namespace raduga {

namespace {
constexpr Vec3 kZero{0, 0, 0};
constexpr Vec3 kFull{1, 1, 1};

// Deal.
constexpr float kPauseBeforeDeal = 0.5f;
constexpr float kBalloonGrowTime = 0.4f;
constexpr float kBalloonStagger = 0.2f;  // one balloon pops in every 0.2 s
constexpr float kLabelGrowTime = 0.8f;
constexpr float kBeforeTapsCount = 2.0f;  // after the label: taps count 2.5 s into a deal

// End of a deal.
constexpr float kAfterDeal = 0.8f;
constexpr float kLabelShrink = 0.8f;
constexpr float kShrinkStagger = 0.15f;  // remaining balloons shrink one after another
constexpr float kBalloonShrinkTime = 0.3f;
}  // namespace

void SharikiController::start() {
    aus = node()->get<SoundPlayer>();
    // One shuffle serves the whole game: tekIndex then walks the list from 0, so each entry is
    // asked for once, in random order.
    Shuffle(massivSpritov);
    tekIndex = 0;
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

// Gives null once tekIndex has run past the last deal, for example 5 with five entries, so callers
// check the result. The pointer reaches into massivSpritov and holds only while that vector is
// neither reordered nor resized.
const SharikISprite* SharikiController::currentDeal() const {
    if (tekIndex < 0 || tekIndex >= static_cast<int>(massivSpritov.size())) return nullptr;
    return &massivSpritov[static_cast<std::size_t>(tekIndex)];
}

int SharikiController::PoluchitSluchChislo(int min, int max, int krome) {
    // A range holding nothing but `krome` would redraw for ever; hand back its only value instead.
    if (max - min <= 1) return min;
    // The upper bound is exclusive: 0 to 5 with krome 2 redraws until it gets 0, 1, 3 or 4.
    int b = Random::range(min, max);
    while (b == krome) b = Random::range(min, max);
    return b;
}

Sequence SharikiController::NovayaRazdacha() {
    co_await wait(kPauseBeforeDeal);

    startSequence(OzvuchitZadachu(), "OzvuchitZadachu");

    // The first places in the list get the asked colour below, so this shuffle decides which
    // balloons carry it.
    Shuffle(massivSharikov);

    kolichestvoSdelannix = 0;
    // Gives 2 or 3, as the upper bound is left out.
    kolichestvoPravilnix = Random::range(2, 4);

    const int n = static_cast<int>(massivSpritov.size());
    for (int i = 0; i < static_cast<int>(massivSharikov.size()); ++i) {
        Sharik* sh = massivSharikov[static_cast<std::size_t>(i)].get();
        // With 3 asked and eight balloons, places 0 to 2 take tekIndex, and places 3 to 7 each
        // draw another entry, where repeats are allowed.
        const int b = i < kolichestvoPravilnix ? tekIndex : PoluchitSluchChislo(0, n, tekIndex);
        if (!sh || b < 0 || b >= n) continue;
        const SharikISprite& e = massivSpritov[static_cast<std::size_t>(b)];
        sh->InitSharik(e.myColor, e.sharColor, e.sharSprite);
    }

    // The asked balloons still stand first in the list here; without a second shuffle they would
    // also pop in first and give the answer away.
    Shuffle(massivSharikov);

    for (int i = 0; i < static_cast<int>(massivSharikov.size()); ++i) {
        Sharik* sh = massivSharikov[static_cast<std::size_t>(i)].get();
        if (!sh) continue;
        const float delay = kBalloonStagger * static_cast<float>(i);
        Tween::scale(sh->node(), kFull, kBalloonGrowTime).curve(Ease::OutBack).after(delay);
        sh->PlayPop(delay);
    }

    if (Text* t = colorText.get(); t && currentDeal()) {
        t->text = currentDeal()->colorText;
        quiz::tintLabel(*t, currentDeal()->sharColor, sceneOutline_);
        Tween::scale(t->node(), kFull, kLabelGrowTime).curve(Ease::OutBack);
    }

    co_await wait(kBeforeTapsCount);

    // Taps count from here on. The reminder opened now is closed again at the top of
    // ZakonchitRazdachu.
    idetRazdacha = false;
    firstAnswer_.open();
    if (auto* reminder = node()->get<TaskReminder>()) reminder->openTask();
}

Sequence SharikiController::OzvuchitZadachu() {
    // The colour is fixed when the task starts, so a late clip still names the colour it asked for.
    const SharikISprite* e = currentDeal();
    // With no current deal this is -1. Like a colour beyond the end of the clip table, it leaves
    // colourName null, and the wait for it is then zero.
    const int colour = e ? static_cast<int>(e->myColor) : -1;
    const SoundClip* colourName = colour >= 0 && colour < static_cast<int>(massivClipovCvetov.size())
                                      ? massivClipovCvetov[static_cast<std::size_t>(colour)]
                                      : nullptr;

    quiz::say(aus.get(), naidiClip);
    co_await wait(naidiClip ? naidiClip->length : 0.f);
    quiz::say(aus.get(), colourName);
    co_await wait(colourName ? colourName->length : 0.f);
    quiz::say(aus.get(), sharikiClip);
}

void SharikiController::NajaliNaSharik(Sharik* sh) {
    if (idetRazdacha || !sh) return;
    const SharikISprite* e = currentDeal();
    if (!e) return;

    // The chance of the deal's first tap, the one that counts: every balloon is still there then.
    int vsego = 0, askedCount = 0;
    // Runs before the tapped balloon is switched off, so that one is counted too. Three asked
    // among eight live balloons give 0.375.
    for (const Ref<Sharik>& r : massivSharikov)
        if (const Sharik* s = r.get(); s && s->node()->liveSelf()) {
            ++vsego;
            askedCount += s->color == e->myColor ? 1 : 0;
        }
    firstAnswer_.answer(e->myColor, sh->color == e->myColor,
                        vsego > 0 ? static_cast<float>(askedCount) / static_cast<float>(vsego) : 0.f, "Shariki");
    if (sh->color == e->myColor) {
        if (Node* vzriv = sharikExplosion.get()) {
            vzriv->transform().setPosition(sh->transform().position());
            if (auto* ps = vzriv->get<Sparks>()) {
                ps->startColor = sh->sharColor;
                ps->play();
            }
            if (auto* zvuk = vzriv->get<SoundPlayer>()) zvuk->play();
        }
        // The switched-off state is also how ZakonchitRazdachu tells burst balloons from remaining
        // ones.
        sh->node()->setLive(false);
        ++kolichestvoSdelannix;
    } else {
        sh->PlayError();
        if (SoundPlayer* a = aus.get()) a->playOver(errorClip);
    }

    // A wrong tap leaves the count as it was, so it takes the last asked balloon to bring the two
    // numbers level.
    if (kolichestvoSdelannix == kolichestvoPravilnix) {
        quiz::say(aus.get(), quiz::randomElement(pravilnieClipi));
        startSequence(ZakonchitRazdachu(), "ZakonchitRazdachu");
    }
}

Sequence SharikiController::ZakonchitRazdachu() {
    idetRazdacha = true;
    if (auto* reminder = node()->get<TaskReminder>()) reminder->closeTask();

    co_await wait(kAfterDeal);

    ++tekIndex;
    // With five deals tekIndex goes from 4 to 5 here. idetRazdacha stays true on this path, so
    // taps remain ignored during the finale.
    if (tekIndex == static_cast<int>(massivSpritov.size())) {
        startSequence(ZakonchitIgru(), "ZakonchitIgru");
        co_return;
    }

    if (Text* t = colorText.get()) Tween::scale(t->node(), kZero, kLabelShrink).curve(Ease::InBack);

    for (std::size_t i = 0; i < massivSharikov.size(); ++i) {
        Sharik* sh = massivSharikov[i].get();
        if (!sh) continue;
        if (sh->node()->liveSelf()) {
            // Waiting only for live balloons keeps the rhythm even, as burst ones add no gap.
            co_await wait(kShrinkStagger);
            // The balloon may have gone with its scene while we waited.
            if (Sharik* still = massivSharikov[i].get())
                Tween::scale(still->node(), kZero, kBalloonShrinkTime).curve(Ease::InBack);
        } else {
            // Bursting did not change the scale. It has to be zero before setLive(true) below, or
            // the balloon would reappear at full size ahead of its next pop-in.
            sh->transform().setLocalScale(kZero);
        }
    }

    // Lets the last shrink finish: with eight balloons this is 1.2 s against the 0.3 s it takes.
    co_await wait(kShrinkStagger * static_cast<float>(massivSharikov.size()));

    for (auto& r : massivSharikov)
        if (Sharik* sh = r.get()) sh->node()->setLive(true);

    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence SharikiController::ZakonchitIgru() {
    // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
    quiz::Finale parts{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
    co_await quiz::ZakonchitIgru(parts);
}

void SharikiController::reflect(TypeBuilder<SharikiController>& t) {
    t.field("sharikExplosion", &SharikiController::sharikExplosion)
        .field("massivSharikov", &SharikiController::massivSharikov)
        .field("massivSpritov", &SharikiController::massivSpritov)
        .field("colorText", &SharikiController::colorText)
        .field("massivClipovTiUmnica", &SharikiController::massivClipovTiUmnica)
        .field("vsepravilno", &SharikiController::vsepravilno)
        .field("knopkaObnovit", &SharikiController::knopkaObnovit)
        .field("knopkaDomoy", &SharikiController::knopkaDomoy)
        .field("massivClipovCvetov", &SharikiController::massivClipovCvetov)
        .field("naidiClip", &SharikiController::naidiClip)
        .field("sharikiClip", &SharikiController::sharikiClip)
        .field("errorClip", &SharikiController::errorClip)
        .field("pravilnieClipi", &SharikiController::pravilnieClipi)
        .field("kolichestvoPravilnix", &SharikiController::kolichestvoPravilnix)
        .field("kolichestvoSdelannix", &SharikiController::kolichestvoSdelannix)
        .field("tekIndex", &SharikiController::tekIndex)
        .field("aus", &SharikiController::aus)
        .field("idetRazdacha", &SharikiController::idetRazdacha);
    t.method("NovayaRazdacha", &SharikiController::NovayaRazdacha)
        .method("OzvuchitZadachu", &SharikiController::OzvuchitZadachu)
        .method("ZakonchitRazdachu", &SharikiController::ZakonchitRazdachu)
        .method("ZakonchitIgru", &SharikiController::ZakonchitIgru);
}

}  // namespace raduga
