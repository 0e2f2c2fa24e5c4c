/*
 * A tap shuts the gate and starts clip and sound together; only ToasterOff(), called from the
 * clip, opens it, so the clip must keep that call.
 */
#include "rooms/red/Toaster.h"

#include "conventions/TapGate.h"

namespace raduga {

void Toaster::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void Toaster::NajaliToaster() {
    if (!raduga::passGate(ujeNajali)) return;
    raduga::fireAndPlay(anim, aus, "on");
}

void Toaster::ToasterOff() { ujeNajali = false; }

void Toaster::reflect(TypeBuilder<Toaster>& t) {
    t.field("ujeNajali", &Toaster::ujeNajali);
    t.method("NajaliToaster", &Toaster::NajaliToaster).method("ToasterOff", &Toaster::ToasterOff);
}

}  // namespace raduga
