/*
 * Plays one gesture per tap: NajaliNaGnoma passes the gate and starts ChesatGolovu, which times
 * the sound against the animation and then reopens the gate.
 */
#include "rooms/white/beli_gnom_ruka.h"

#include "conventions/TapGate.h"

namespace raduga {

void beli_gnom_ruka::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void beli_gnom_ruka::NajaliNaGnoma() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("ChesatGolovu");
}

Sequence beli_gnom_ruka::ChesatGolovu() {
    if (anim) anim->fire("on");
    co_await wait(0.5f);
    if (aus) aus->play();
    co_await wait(0.5f);
    if (aus) aus->stop();
    co_await wait(0.5f);
    // Opens about 1.5 seconds after the tap, half a second after the sound was stopped.
    ujeNajali = false;
}

void beli_gnom_ruka::reflect(TypeBuilder<beli_gnom_ruka>& t) {
    t.field("ujeNajali", &beli_gnom_ruka::ujeNajali);
    t.method("NajaliNaGnoma", &beli_gnom_ruka::NajaliNaGnoma).method("ChesatGolovu", &beli_gnom_ruka::ChesatGolovu);
}

}  // namespace raduga
