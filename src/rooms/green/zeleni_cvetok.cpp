/*
 * Starts an animation and a sound on each tap that passes the gate, which MojnoNajat reopens.
 */
#include "rooms/green/zeleni_cvetok.h"

#include "conventions/TapGate.h"

namespace raduga {

void zeleni_cvetok::start() {
    // Both components are looked up once here, so a tap before start would pass null pointers to
    // fireAndPlay.
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void zeleni_cvetok::NajaliCvetok() {
    if (!raduga::passGate(ujeNajali)) return;
    raduga::fireAndPlay(anim, aus, "on");
}

void zeleni_cvetok::MojnoNajat() { ujeNajali = false; }

void zeleni_cvetok::reflect(TypeBuilder<zeleni_cvetok>& t) {
    t.field("ujeNajali", &zeleni_cvetok::ujeNajali);
    t.method("NajaliCvetok", &zeleni_cvetok::NajaliCvetok).method("MojnoNajat", &zeleni_cvetok::MojnoNajat);
}

}  // namespace raduga
