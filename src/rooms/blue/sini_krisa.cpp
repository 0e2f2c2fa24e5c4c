/*
 * Lets one tap through at a time: passGate tests ujeNajali, fireAndPlay starts the clip and the
 * sound together, and MojnoNajat clears the flag.
 */
#include "rooms/blue/sini_krisa.h"

#include "conventions/TapGate.h"

namespace raduga {

void sini_krisa::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void sini_krisa::NajaliKrisu() {
    if (!raduga::passGate(ujeNajali)) return;
    raduga::fireAndPlay(anim, aus, "on");
}

// Exposed by name in reflect, for the clip to call.
void sini_krisa::MojnoNajat() { ujeNajali = false; }

void sini_krisa::reflect(TypeBuilder<sini_krisa>& t) {
    t.field("ujeNajali", &sini_krisa::ujeNajali);
    t.method("NajaliKrisu", &sini_krisa::NajaliKrisu).method("MojnoNajat", &sini_krisa::MojnoNajat);
}

}  // namespace raduga
