/*
 * Plays the yawn with its sound on a tap and holds further taps back until the gate is cleared.
 */
#include "rooms/black/cherni_gnom.h"

#include "conventions/TapGate.h"

namespace raduga {

void cherni_gnom::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void cherni_gnom::NajaliGnoma() {
    // Sleep is tested first, so a tap on the sleeping gnome never reaches passGate.
    if (idetSon || !raduga::passGate(ujeNajali)) return;
    raduga::fireAndPlay(anim, aus, "zevaet");
    raduga::clearAfterClip(*this, aus);
}

void cherni_gnom::MojnoNajat() { ujeNajali = false; }

void cherni_gnom::reflect(TypeBuilder<cherni_gnom>& t) {
    t.field("idetSon", &cherni_gnom::idetSon).field("ujeNajali", &cherni_gnom::ujeNajali);
    t.method("NajaliGnoma", &cherni_gnom::NajaliGnoma).method("MojnoNajat", &cherni_gnom::MojnoNajat);
}

}  // namespace raduga
