/*
 * Passes a tap to one of two controllers and holds the colour and picture they deal, the colour
 * being what a tap is judged by. put changes the sprite but not the scale, so growing the picture
 * in is left to the row functions.
 */
#include "quiz/frukti/RamkaFrukta.h"

#include "quiz/frukti/FruktiController.h"
#include "quiz/predmeti/PredmetiController.h"

namespace raduga {

// Two sprite views: the picture's takes the dealt sprites, the frame's own takes the answer
// colours.
void RamkaFrukta::wake() {
    if (Node* k = kartinka.get()) kartinkaSR = k->get<SpriteView>();
    ramkaSR = node()->get<SpriteView>();
    aus = node()->get<SoundPlayer>();
}

void RamkaFrukta::onTap(PointerEvent&) {
    if (igraPredmeti) {
        if (PredmetiController* c = pc.get()) c->NajaliNaRamku(this);
    } else if (FruktiController* c = fc.get()) {
        c->NajaliNaRamku(this);
    }
}

void RamkaFrukta::PlayPop(float delay) {
    if (SoundPlayer* a = aus.get()) a->playAfter(delay);
}

void RamkaFrukta::put(MyColors cvet, const Sprite* s) {
    myColor = cvet;
    if (SpriteView* r = kartinkaSR.get()) r->sprite = s;
}

void RamkaFrukta::reflect(TypeBuilder<RamkaFrukta>& t) {
    t.field("myColor", &RamkaFrukta::myColor)
        .field("kartinka", &RamkaFrukta::kartinka)
        .field("kartinkaSR", &RamkaFrukta::kartinkaSR)
        .field("ramkaSR", &RamkaFrukta::ramkaSR)
        .field("fc", &RamkaFrukta::fc)
        .field("pc", &RamkaFrukta::pc)
        .field("igraPredmeti", &RamkaFrukta::igraPredmeti)
        .field("aus", &RamkaFrukta::aus);
    t.method("PlayPop", &RamkaFrukta::PlayPop);
}

}  // namespace raduga
