/*
 * Deals flowers and vases in groups, counts the matches and ends with the finale. start() records
 * where the slots stand, hides them and launches NovayaRazdacha, which fills them from the
 * shuffled entries and slides them in. A matched vase calls ProveritFinish; the match that
 * completes a deal starts either ZakonchitRazdachu, which clears the slots and launches
 * NovayaRazdacha again, or ZakonchitIgru. The sequences share tekIndex, the deal's first entry,
 * and kolichestvoPravilnix, the matches so far in it.
 */
#include "quiz/cveti/CvetokController.h"

#include "conventions/TapGate.h"
#include "frame/TaskReminder.h"
#include "quiz/shared/Finale.h"
#include "quiz/shared/Pairs.h"
#include "quiz/shared/Voice.h"

namespace raduga {

namespace {
constexpr Vec3 kZero{0, 0, 0};
constexpr float kPauseBeforeDeal = 0.5f;
constexpr float kSlideIn = 0.5f;  // a slot sliding in, and the step between two slots
constexpr float kAfterSlideIn = 0.5f;
constexpr float kSlideAway = 0.5f;  // the slots sliding away
constexpr float kAfterPraise = 0.7f;
}  // namespace

void CvetokController::start() {
    aus = node()->get<SoundPlayer>();
    tekIndex = 0;
    Shuffle(massivVazICvetov);
    // Vase i and flower i are dealt the same entry, so shuffling the flower slots is what keeps a
    // flower from standing predictably opposite its vase. It has to come before the loop below,
    // which stores places by the shuffled index.
    Shuffle(massivCvetochek);
    for (std::size_t k = 0; k < quiz::kPairsPerDeal; ++k) {
        if (k < massivCvetochek.size())
            if (Cvetok* c = massivCvetochek[k].get()) {
                // Read before the slot is moved off, since this is the place the slide-in brings
                // it back to.
                cvetStartPos[k] = c->transform().position();
                c->rowPlace = cvetStartPos[k];
                c->transform().setPosition(cvetHidePos);
            }
        if (k < massivVaz.size())
            if (Vaz* v = massivVaz[k].get()) {
                vazStartPos[k] = v->transform().position();
                v->transform().setPosition(vazHidePos);
            }
    }
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence CvetokController::NovayaRazdacha() {
    co_await wait(kPauseBeforeDeal);

    for (std::size_t i = 0; i < quiz::kPairsPerDeal; ++i) {
        // With tekIndex 3, slots 0, 1 and 2 take entries 3, 4 and 5. Flowers are filled in this
        // loop too, but stay hidden until the next one slides them in.
        const std::size_t n = static_cast<std::size_t>(tekIndex) + i;
        if (n >= massivVazICvetov.size() || i >= massivVaz.size() || i >= massivCvetochek.size()) break;
        const VazaICvetok& e = massivVazICvetov[n];
        if (Cvetok* c = massivCvetochek[i].get()) {
            quiz::makePicture(e.cvetokPrefab, c->node());
            c->droped = false;
            c->color = e.color;
        }
        if (Vaz* v = massivVaz[i].get()) {
            quiz::makePicture(e.vazPrefab, v->node());
            v->droped = false;
            v->color = e.color;
            Tween::move(v->node(), vazStartPos[i], kSlideIn).curve(Ease::OutBack);
        }
        if (SoundPlayer* a = aus.get()) a->playOver(popClip);
        co_await wait(kSlideIn);
    }
    for (std::size_t j = 0; j < quiz::kPairsPerDeal && j < massivCvetochek.size(); ++j) {
        if (Cvetok* c = massivCvetochek[j].get())
            Tween::move(c->node(), cvetStartPos[j], kSlideIn).curve(Ease::OutBack);
        if (SoundPlayer* a = aus.get()) a->playOver(popClip);
        co_await wait(kSlideIn);
    }
    co_await wait(kAfterSlideIn);
    // Opened only when the whole row is in: with three pairs that is 0.5 + 3 * 0.5 + 3 * 0.5 + 0.5
    // = 4 seconds after the sequence began.
    for (auto& r : massivCvetochek)
        if (Cvetok* c = r.get()) c->firstAnswer.open();
}

void CvetokController::ProveritFinish(MyColors color) {
    startSequence(ZvukCveta(color), "ZvukCveta");
    ++kolichestvoPravilnix;
    if (kolichestvoPravilnix != static_cast<int>(quiz::kPairsPerDeal)) return;
    // Six entries in threes: the first deal gives 0 + 3, not 6, so another follows; the second
    // gives 3 + 3 and the finale starts. The test is for equality, so the entry count must be a
    // multiple of kPairsPerDeal or the finale is never reached.
    if (tekIndex + static_cast<int>(quiz::kPairsPerDeal) == static_cast<int>(massivVazICvetov.size()))
        startSequence(ZakonchitIgru(), "ZakonchitIgru");
    else
        startSequence(ZakonchitRazdachu(), "ZakonchitRazdachu");
}

Sequence CvetokController::ZvukCveta(MyColors color) {
    co_await wait(quiz::kBeforeColourName);
    quiz::say(aus.get(), quiz::colourNameClip(massivClipovCvetov, color));
}

Sequence CvetokController::ZakonchitRazdachu() {
    co_await wait(clipLength(aus.get()) + quiz::kAfterColourName);

    quiz::say(aus.get(), quiz::randomElement(pravilnieClipi));
    co_await wait(kAfterPraise);

    clearDeal();
    co_await wait(kSlideAway);

    tekIndex += static_cast<int>(quiz::kPairsPerDeal);
    // Without this reset the count would go on from 3 to 4, and the equality in ProveritFinish
    // would not match in the next deal.
    kolichestvoPravilnix = 0;
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

// Only starts the slides and returns; both callers wait kSlideAway afterwards, so the slots have
// left before new pictures or the finale's buttons come in.
void CvetokController::clearDeal() {
    for (std::size_t k = 0; k < quiz::kPairsPerDeal; ++k) {
        if (k < massivCvetochek.size())
            if (Cvetok* c = massivCvetochek[k].get()) {
                Tween::move(c->node(), cvetHidePos, kSlideAway);
                quiz::removePicture(c->node(), kSlideAway);
            }
        if (k < massivVaz.size())
            if (Vaz* v = massivVaz[k].get()) {
                Tween::move(v->node(), vazHidePos, kSlideAway);
                quiz::removePicture(v->node(), kSlideAway);
            }
    }
}

Sequence CvetokController::ZakonchitIgru() {
    if (auto* reminder = node()->get<TaskReminder>()) reminder->closeTask();
    co_await wait(clipLength(aus.get()) + quiz::kAfterColourName);
    // The buttons ride in over the middle flower and vase: the last deal slides away first, so a
    // child still tapping flowers meets no button where a flower was.
    clearDeal();
    co_await wait(kSlideAway);
    // A named value: GCC 12 frees a braced temporary handed to a coroutine twice.
    quiz::Finale parts{knopkaDomoy, knopkaObnovit, aus, massivClipovTiUmnica, vsepravilno};
    co_await quiz::ZakonchitIgru(parts);
}

void CvetokController::reflect(TypeBuilder<CvetokController>& t) {
    t.field("massivVaz", &CvetokController::massivVaz)
        .field("massivCvetochek", &CvetokController::massivCvetochek)
        .field("massivVazICvetov", &CvetokController::massivVazICvetov)
        .field("massivClipovTiUmnica", &CvetokController::massivClipovTiUmnica)
        .field("vsepravilno", &CvetokController::vsepravilno)
        .field("knopkaObnovit", &CvetokController::knopkaObnovit)
        .field("knopkaDomoy", &CvetokController::knopkaDomoy)
        .field("pravilnieClipi", &CvetokController::pravilnieClipi)
        .field("massivClipovCvetov", &CvetokController::massivClipovCvetov)
        .field("popClip", &CvetokController::popClip)
        .field("cvetHidePos", &CvetokController::cvetHidePos)
        .field("vazHidePos", &CvetokController::vazHidePos)
        .field("cvetStartPos", &CvetokController::cvetStartPos)
        .field("vazStartPos", &CvetokController::vazStartPos)
        .field("tekIndex", &CvetokController::tekIndex)
        .field("kolichestvoPravilnix", &CvetokController::kolichestvoPravilnix)
        .field("aus", &CvetokController::aus);
    t.method("NovayaRazdacha", &CvetokController::NovayaRazdacha)
        .method("ZakonchitRazdachu", &CvetokController::ZakonchitRazdachu)
        .method("ZakonchitIgru", &CvetokController::ZakonchitIgru);
}

}  // namespace raduga
