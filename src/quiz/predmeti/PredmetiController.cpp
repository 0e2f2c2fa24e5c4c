/*
 * Deals the objects game: start shuffles the deals, and each new deal fills the frames with one
 * picture of the asked colour and pictures of other colours, then hands over to showDeal.
 */
#include "quiz/predmeti/PredmetiController.h"

namespace raduga {

void PredmetiController::start() {
    aus = node()->get<SoundPlayer>();
    Shuffle(massivPredmetov);
    beginGame();
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence PredmetiController::NovayaRazdacha() {
    co_await wait(quiz::kPauseBeforeDeal);

    startSequence("OzvuchitZadachu");

    PredmetiiISprite* e = currentDeal();
    if (!e) co_return;
    // With the frames in random order, the right picture can go to index 0 below and still turn up
    // anywhere on screen. Shuffling the two picture lists does the same for the choice of objects:
    // with three frames, the wrong ones take elements 1 and 2 of a fresh order.
    Shuffle(massivRamok);
    Shuffle(e->massivPravilnixSpritov);
    Shuffle(e->massivNePravilnixSpritov);

    for (std::size_t j = 0; j < massivRamok.size(); ++j) {
        RamkaFrukta* r = massivRamok[j].get();
        if (!r) continue;
        if (j == 0) {
            r->put(e->myColor, e->massivPravilnixSpritov.empty() ? nullptr : e->massivPravilnixSpritov[0]);
        } else {
            // Element 0 of the wrong pictures is never shown: frame j takes element j.
            r->put(MyColors::NOCOLOR,
                   j < e->massivNePravilnixSpritov.size() ? e->massivNePravilnixSpritov[j] : nullptr);
        }
    }
    showDeal(*e);
}

void PredmetiController::reflect(TypeBuilder<PredmetiController>& t) {
    reflectShared(t);
    t.field("massivPredmetov", &PredmetiController::massivPredmetov)
        .field("naidiKartinkiClip", &PredmetiController::naidiKartinkiClip)
        .field("cvetClip", &PredmetiController::cvetClip);
}

}  // namespace raduga
