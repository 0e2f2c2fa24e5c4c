/*
 * Plays a sound and blinks fari for each tap let through; Signalim holds the gate until the last
 * blink ends.
 */
#include "rooms/yellow/jelti_kartinka.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kFlash = 0.2f;
}  // namespace

void jelti_kartinka::start() { aus = node()->get<SoundPlayer>(); }

void jelti_kartinka::NajaliMashinu() {
    if (!raduga::passGate(ujeNajali)) return;
    startSequence("Signalim");
}

// The lights are on from 0 to 0.2 seconds and from 0.4 to 0.6, when the gate opens; the end of the
// sound is not waited for.
Sequence jelti_kartinka::Signalim() {
    auto lights = [this](bool on) {
        if (Node* f = fari.get()) f->setLive(on);
    };
    if (aus) aus->play();
    lights(true);
    co_await wait(kFlash);
    lights(false);
    co_await wait(kFlash);
    lights(true);
    co_await wait(kFlash);
    lights(false);
    ujeNajali = false;
}

void jelti_kartinka::reflect(TypeBuilder<jelti_kartinka>& t) {
    t.field("fari", &jelti_kartinka::fari).field("ujeNajali", &jelti_kartinka::ujeNajali);
    t.method("NajaliMashinu", &jelti_kartinka::NajaliMashinu).method("Signalim", &jelti_kartinka::Signalim);
}

}  // namespace raduga
