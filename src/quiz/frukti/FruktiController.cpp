/*
 * Sets up the fruit game and fills the frames for each deal. start shuffles the deals once and the
 * base class walks through them by tekIndex. NovayaRazdacha runs per deal: it puts a picture of
 * the asked colour in the front frame, leaves the others to UstanovitSluchainiSprite, and showDeal
 * then opens the taps.
 */
#include "quiz/frukti/FruktiController.h"

namespace raduga {

void FruktiController::start() {
    aus = node()->get<SoundPlayer>();
    Shuffle(massivFruktov);
    beginGame();
    for (const FruktiISprite& e : massivFruktov)
        for (const Sprite* s : e.massivSpritov) spriteList.push_back({e.myColor, s});
    startSequence(NovayaRazdacha(), "NovayaRazdacha");
}

Sequence FruktiController::NovayaRazdacha() {
    co_await wait(quiz::kPauseBeforeDeal);

    startSequence(OzvuchitZadachu(), "OzvuchitZadachu");

    Shuffle(massivRamok);

    FruktiISprite* e = currentDeal();
    if (!e) co_return;
    Shuffle(e->massivSpritov);
    if (!massivRamok.empty() && !e->massivSpritov.empty())
        if (RamkaFrukta* first = massivRamok.front().get()) {
            const int k = Random::range(0, static_cast<int>(e->massivSpritov.size()));
            first->put(e->myColor, e->massivSpritov[static_cast<std::size_t>(k)]);
        }

    UstanovitSluchainiSprite();

    // showPictures times the frames by vector order, so without this second shuffle the right
    // picture would pop in first every time.
    Shuffle(massivRamok);
    showDeal(*e);
}

void FruktiController::UstanovitSluchainiSprite() {
    const FruktiISprite* e = currentDeal();
    if (!e || massivRamok.size() < 2) return;
    Shuffle(spriteList);
    // Frame 0 holds the answer. k moves only past pictures of other colours, so four frames need
    // three such entries; frames not reached are left untouched.
    std::size_t k = 1;
    for (const CvetISprite& entry : spriteList) {
        if (entry.myColor == e->myColor) continue;
        if (RamkaFrukta* r = massivRamok[k].get()) r->put(entry.myColor, entry.sprite);
        if (k + 1 == massivRamok.size()) break;
        ++k;
    }
}

void FruktiController::reflect(TypeBuilder<FruktiController>& t) {
    reflectShared(t);
    t.field("massivFruktov", &FruktiController::massivFruktov)
        .field("naidifruktiClip", &FruktiController::naidifruktiClip)
        .field("cvetaClip", &FruktiController::cvetaClip)
        .field("spriteList", &FruktiController::spriteList);
    t.method("UstanovitSluchainiSprite", &FruktiController::UstanovitSluchainiSprite);
}

}  // namespace raduga
