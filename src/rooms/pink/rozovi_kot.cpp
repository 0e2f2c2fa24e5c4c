/*
 * A tap that passes the gate starts ObrabotatNajatie by name; its end clears ujeNajali and lets
 * the next tap in.
 */
#include "rooms/pink/rozovi_kot.h"

#include "conventions/TapGate.h"

namespace raduga {

void rozovi_kot::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

void rozovi_kot::NajaliKota() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("ObrabotatNajatie");
}

Sequence rozovi_kot::ObrabotatNajatie() {
    if (aus) aus->playAfter(1);
    if (anim) anim->fire("on");
    // Counted from the tap, so it includes the second before the sound and leaves 3 s of it before
    // a new tap.
    co_await wait(4);
    ujeNajali = false;
}

void rozovi_kot::reflect(TypeBuilder<rozovi_kot>& t) {
    t.field("ujeNajali", &rozovi_kot::ujeNajali);
    t.method("NajaliKota", &rozovi_kot::NajaliKota).method("ObrabotatNajatie", &rozovi_kot::ObrabotatNajatie);
}

}  // namespace raduga
