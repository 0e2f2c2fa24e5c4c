/*
 * NajaliGnoma lets a tap through the gate and starts ObrabotatNajatie by its registered name,
 * which plays the reaction and reopens the gate.
 */
#include "rooms/pink/rozovi_gnom.h"

#include "conventions/TapGate.h"

namespace raduga {

void rozovi_gnom::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

void rozovi_gnom::NajaliGnoma() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("ObrabotatNajatie");
}

Sequence rozovi_gnom::ObrabotatNajatie() {
    raduga::fireAndPlay(anim, aus, "on");
    co_await wait(2);
    // Timed by the wait, not by the clip: a tap at 1.5 s is dropped, one after 2 s counts.
    ujeNajali = false;
}

void rozovi_gnom::reflect(TypeBuilder<rozovi_gnom>& t) {
    t.field("ujeNajali", &rozovi_gnom::ujeNajali);
    t.method("NajaliGnoma", &rozovi_gnom::NajaliGnoma).method("ObrabotatNajatie", &rozovi_gnom::ObrabotatNajatie);
}

}  // namespace raduga
