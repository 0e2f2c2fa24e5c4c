/*
 * Squeaks and squeezes the node once per tap, with the gate shut until the tween calls MojnoNajat.
 */
#include "rooms/yellow/jelti_utka.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kSqueeze = 0.2f;
}  // namespace

void jelti_utka::start() { aus = node()->get<SoundPlayer>(); }

void jelti_utka::NajaliUtku() {
    if (!raduga::passGate(ujeNajali)) return;
    if (aus) aus->play();
    // Scales to 0.8 and back; the gate waits for the end of the tween, not of the sound.
    Tween::scale(node(), {0.8f, 0.8f, 0}, kSqueeze).pingPong(1).then(this, "MojnoNajat");
}

void jelti_utka::MojnoNajat() { ujeNajali = false; }

void jelti_utka::reflect(TypeBuilder<jelti_utka>& t) {
    t.field("ujeNajali", &jelti_utka::ujeNajali);
    t.method("NajaliUtku", &jelti_utka::NajaliUtku).method("MojnoNajat", &jelti_utka::MojnoNajat);
}

}  // namespace raduga
