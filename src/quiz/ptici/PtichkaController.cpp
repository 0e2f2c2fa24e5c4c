/*
 * Takes the bird game through its deals of three colours. NovayaRazdacha dresses the slots and
 * waits while they grow; each matched bird then comes in through ProveritFinish, and the third one
 * starts either ZakonchitRazdachu, which clears up and deals again, or ZakonchitIgru, which plays
 * the finale. tekIndex and kolichestvoPravilnix carry the progress from one sequence to the next,
 * and the speech and pops share one sound source.
 */
#include "quiz/ptici/PtichkaController.h"

#include "conventions/RatePrompt.h"
#include "conventions/TapGate.h"
#include "frame/TaskReminder.h"
#include "quiz/shared/Finale.h"
#include "quiz/shared/Pairs.h"
#include "quiz/shared/Voice.h"

namespace raduga {

namespace {
constexpr Vec3 kZero{0, 0, 0};
constexpr Vec3 kFull{1, 1, 1};
constexpr float kBeforeDeal = 0.5f;
constexpr float kGrowTime = 0.4f;  // a house or a bird growing in, and the step between two of them
constexpr float kAfterGrowIn = 0.5f;
constexpr float kAfterPraise = 0.7f;
constexpr float kHouseStagger = 0.4f;  // houses shrink one after another, this far apart
constexpr float kBirdsClearTime = 1.0f;
constexpr float kBeforeNextDeal = 1.5f;
}  // namespace

void PtichkaController::start() {
    aus = node()->get<SoundPlayer>();
    // Shuffled once a game: the deals then walk the list three at a time, so no entry comes up
    // twice.
    Shuffle(massivPrefabs);
    // Home positions are saved before the first deal, because an accepted bird's slot ends up in a
    // house and has to be put back. ptichkaStartPos starts with three elements, which the
    // kPairsPerDeal bound matches.
    for (std::size_t k = 0; k < quiz::kPairsPerDeal && k < massivPtichek.size(); ++k)
        if (Ptichka* p = massivPtichek[k].get()) ptichkaStartPos[k] = p->transform().position();
    tekIndex = 0;
    kolichestvoPravilnix = 0;
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence PtichkaController::NovayaRazdacha() {
    // Bird i and house i get the same entry below, so without this shuffle each bird's house would
    // stand in the same place in every deal.
    Shuffle(massivDomikov);
    co_await wait(kBeforeDeal);

    for (std::size_t i = 0; i < quiz::kPairsPerDeal; ++i) {
        // With tekIndex at 3, the slots take entries 3, 4 and 5.
        const std::size_t n = static_cast<std::size_t>(tekIndex) + i;
        if (n >= massivPrefabs.size() || i >= massivPtichek.size() || i >= massivDomikov.size()) break;
        const PtichkaIDomik& e = massivPrefabs[n];
        if (Ptichka* p = massivPtichek[i].get()) {
            p->transform().setPosition(ptichkaStartPos[i]);
            // After an earlier deal the slot is still at scale zero from its flight into the
            // house, so the new picture stays unseen until the second loop grows it.
            quiz::makePicture(e.ptichkaPrefab, p->node());
            p->droped = false;
            p->color = e.color;
        }
        if (Domik* d = massivDomikov[i].get()) {
            d->color = e.color;
            d->SetColor(e.domColor);
            Tween::scale(d->node(), kFull, kGrowTime).curve(Ease::OutBack);
        }
        if (SoundPlayer* a = aus.get()) a->playOver(popClip);
        co_await wait(kGrowTime);
    }
    // The birds grow only after the houses have had their turns. A slot with no entry in
    // ptichkaScale grows to full size.
    for (std::size_t j = 0; j < quiz::kPairsPerDeal && j < massivPtichek.size(); ++j) {
        if (Ptichka* p = massivPtichek[j].get())
            Tween::scale(p->node(), j < ptichkaScale.size() ? ptichkaScale[j] : kFull, kGrowTime).curve(Ease::OutBack);
        if (SoundPlayer* a = aus.get()) a->playOver(popClip);
        co_await wait(kGrowTime);
    }
    co_await wait(kAfterGrowIn);
    // Answer times are measured from here, so the growing-in does not count as time the child
    // spent choosing.
    for (auto& r : massivPtichek)
        if (Ptichka* p = r.get()) p->firstAnswer.open();
}

void PtichkaController::ProveritFinish(MyColors color) {
    startSequence(ZvukCveta(color), "ZvukCveta");
    // A house reports one bird a deal, since its droped flag turns later drops away, so a count of
    // three means that the deal is complete.
    ++kolichestvoPravilnix;
    if (kolichestvoPravilnix != static_cast<int>(quiz::kPairsPerDeal)) return;
    // The exact comparison relies on the list length being a multiple of three: nine entries are
    // dealt at 0, 3 and 6, and 6 + 3 = 9 ends the game.
    if (tekIndex + static_cast<int>(quiz::kPairsPerDeal) == static_cast<int>(massivPrefabs.size()))
        startSequence(ZakonchitIgru(), "ZakonchitIgru");
    else
        startSequence(ZakonchitRazdachu(), "ZakonchitRazdachu");
}

Sequence PtichkaController::ZvukCveta(MyColors color) {
    co_await wait(quiz::kBeforeColourName);
    quiz::say(aus.get(), quiz::colourNameClip(massivClipovCvetov, color));
}

Sequence PtichkaController::ZakonchitRazdachu() {
    co_await wait(clipLength(aus.get()) + quiz::kAfterColourName);

    quiz::say(aus.get(), quiz::randomElement(pravilnieClipi));
    co_await wait(kAfterPraise);

    clearDeal();
    // The clearing has to be over before the slots are used again. The last house starts to shrink
    // at 0.8 s and is gone at 1.2 s, and the old pictures are destroyed at 1 s, all within this
    // 1.5 s.
    co_await wait(kBeforeNextDeal);

    tekIndex += static_cast<int>(quiz::kPairsPerDeal);
    // Without the reset the next matches would count 4, 5, 6 and never equal three again.
    kolichestvoPravilnix = 0;
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

// Only schedules the work and returns at once, so the callers do the waiting. The bird slots
// themselves stay for the next deal; just their pictures are destroyed.
void PtichkaController::clearDeal() {
    for (std::size_t i = 0; i < quiz::kPairsPerDeal; ++i) {
        if (i < massivDomikov.size())
            if (Domik* d = massivDomikov[i].get())
                Tween::scale(d->node(), kZero, kHouseStagger)
                    .curve(Ease::InBack)
                    .after(kHouseStagger * static_cast<float>(i));
        if (i < massivPtichek.size())
            if (Ptichka* p = massivPtichek[i].get()) quiz::removePicture(p->node(), kBirdsClearTime);
    }
}

Sequence PtichkaController::ZakonchitIgru() {
    if (auto* reminder = node()->get<TaskReminder>()) reminder->closeTask();
    co_await wait(clipLength(aus.get()));
    // The buttons ride in over the middle house: the houses shrink away first, so a child still
    // tapping them meets no button where a house was.
    clearDeal();
    // Three steps of 0.4 s make 1.2 s: the last house waits 0.8 s and then shrinks for 0.4 s.
    co_await wait(kHouseStagger * static_cast<float>(quiz::kPairsPerDeal));
    // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
    quiz::Finale parts{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
    // Awaited, so the rating offer comes after the finale. The finale returns once its closing
    // line has started, not when it ends.
    co_await quiz::ZakonchitIgru(parts);
    PokazatOkoshkoOcenit();
}

void PtichkaController::PokazatOkoshkoOcenit() { offerRating(); }

void PtichkaController::reflect(TypeBuilder<PtichkaController>& t) {
    t.field("massivPrefabs", &PtichkaController::massivPrefabs)
        .field("massivPtichek", &PtichkaController::massivPtichek)
        .field("massivDomikov", &PtichkaController::massivDomikov)
        .field("ptichkaScale", &PtichkaController::ptichkaScale)
        .field("massivClipovTiUmnica", &PtichkaController::massivClipovTiUmnica)
        .field("vsepravilno", &PtichkaController::vsepravilno)
        .field("knopkaObnovit", &PtichkaController::knopkaObnovit)
        .field("knopkaDomoy", &PtichkaController::knopkaDomoy)
        .field("pravilnieClipi", &PtichkaController::pravilnieClipi)
        .field("popClip", &PtichkaController::popClip)
        .field("massivClipovCvetov", &PtichkaController::massivClipovCvetov)
        .field("tekIndex", &PtichkaController::tekIndex)
        .field("kolichestvoPravilnix", &PtichkaController::kolichestvoPravilnix)
        .field("ptichkaStartPos", &PtichkaController::ptichkaStartPos)
        .field("aus", &PtichkaController::aus);
    t.method("NovayaRazdacha", &PtichkaController::NovayaRazdacha)
        .method("ZakonchitRazdachu", &PtichkaController::ZakonchitRazdachu)
        .method("ZakonchitIgru", &PtichkaController::ZakonchitIgru)
        .method("PokazatOkoshkoOcenit", &PtichkaController::PokazatOkoshkoOcenit);
}

}  // namespace raduga
