/*
 * A tap that passes the gate on ujeNajali fires the "on" trigger and plays the sound, and
 * ToasterOff clears the flag so that the next tap counts.
 */
#include "rooms/objects/Toaster.h"

#include "rooms/conventions/TapGate.h"

namespace raduga {

void Toaster::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void Toaster::NajaliToaster() {
    if (!rooms::passGate(ujeNajali)) return;
    rooms::fireAndPlay(anim, aus, "on");
}

void Toaster::ToasterOff() { ujeNajali = false; }

void Toaster::reflect(TypeBuilder<Toaster>& t) {
    t.field("ujeNajali", &Toaster::ujeNajali);
    t.method("NajaliToaster", &Toaster::NajaliToaster).method("ToasterOff", &Toaster::ToasterOff);
}

}  // namespace raduga
