/*
 * Runs one open-and-close cycle per tap as a timed sequence, with the gate shut until the cycle is
 * over.
 */
#include "rooms/white/beli_okno.h"

#include "conventions/TapGate.h"

namespace raduga {

void beli_okno::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

void beli_okno::NajaliNaOkno() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("OtkritOkno");
}

Sequence beli_okno::OtkritOkno() {
    raduga::fireAndPlay(anim, aus, "on");
    co_await wait(4);
    if (anim) anim->fire("off");
    co_await wait(0.8f);
    // The sound comes 0.8 seconds into the closing, and the gate opens 1.5 later, about 6.3
    // seconds after the tap.
    if (aus) aus->play();
    co_await wait(1.5f);
    ujeNajali = false;
}

void beli_okno::reflect(TypeBuilder<beli_okno>& t) {
    t.field("ujeNajali", &beli_okno::ujeNajali);
    t.method("NajaliNaOkno", &beli_okno::NajaliNaOkno).method("OtkritOkno", &beli_okno::OtkritOkno);
}

}  // namespace raduga
