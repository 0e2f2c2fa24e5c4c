/*
 * A tap closes the gate and fires the animator; from there the clip leads, calling the two sound
 * methods and, at its end, MojnoNajat(). Nothing else here lowers the flag, so a clip without that
 * last call would leave the palette deaf to taps.
 */
#include "rooms/purple/fioletovi_palitra.h"

#include "conventions/TapGate.h"

namespace raduga {

void fioletovi_palitra::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void fioletovi_palitra::NajaliPalitru() {
    if (!raduga::passGate(ujeNajali)) return;
    if (anim) anim->fire("on");
}

void fioletovi_palitra::MojnoNajat() { ujeNajali = false; }

void fioletovi_palitra::PlayPop() {
    // With no clip assigned this sound is skipped.
    if (aus && pop) aus->playOver(pop);
}

void fioletovi_palitra::PlayFoo() {
    if (aus && foo) aus->playOver(foo);
}

void fioletovi_palitra::reflect(TypeBuilder<fioletovi_palitra>& t) {
    t.field("pop", &fioletovi_palitra::pop).field("foo", &fioletovi_palitra::foo);
    t.field("ujeNajali", &fioletovi_palitra::ujeNajali);
    t.method("NajaliPalitru", &fioletovi_palitra::NajaliPalitru)
        .method("MojnoNajat", &fioletovi_palitra::MojnoNajat)
        .method("PlayPop", &fioletovi_palitra::PlayPop)
        .method("PlayFoo", &fioletovi_palitra::PlayFoo);
}

}  // namespace raduga
