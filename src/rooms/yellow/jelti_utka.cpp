/*
 * Plays the duck's sound and a there-and-back squeeze on a tap, with ujeNajali as the gate that
 * MojnoNajat opens again when the tween completes.
 */
#include "rooms/yellow/jelti_utka.h"

#include "rooms/conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kSqueeze = 0.2f;
}  // namespace

void jelti_utka::start() { aus = gameObject()->get<AudioSource>(); }

void jelti_utka::NajaliUtku() {
    if (!rooms::passGate(ujeNajali)) return;
    if (aus) aus->play();
    // The callback goes by name, so the string must match the one registered in reflect.
    Tween::scale(gameObject(), {0.8f, 0.8f, 0}, kSqueeze).setLoopPingPong(1).setOnComplete(this, "MojnoNajat");
}

void jelti_utka::MojnoNajat() { ujeNajali = false; }

void jelti_utka::reflect(TypeBuilder<jelti_utka>& t) {
    t.field("ujeNajali", &jelti_utka::ujeNajali);
    t.method("NajaliUtku", &jelti_utka::NajaliUtku).method("MojnoNajat", &jelti_utka::MojnoNajat);
}

}  // namespace raduga
