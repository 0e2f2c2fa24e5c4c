/*
 * Drops one of semechki per shake: NajaliVazu starts the shake, and PadaetSemechka shows the seed,
 * reopens the gate and moves tekSemechka on.
 */
#include "rooms/yellow/jelti_vaza.h"

#include "conventions/TapGate.h"

namespace raduga {

void jelti_vaza::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

void jelti_vaza::NajaliVazu() {
    if (tekSemechka >= seeds()) return;  // all fallen
    if (!raduga::passGate(ujeNajali)) return;
    raduga::fireAndPlay(anim, aus, "on");
}

void jelti_vaza::PadaetSemechka() {
    if (tekSemechka >= seeds()) return;
    if (Node* s = semechki[static_cast<std::size_t>(tekSemechka)].get()) s->setLive(true);
    // Opened even when the seed's reference is empty, so such an entry uses up one shake and does
    // not block the rest.
    ujeNajali = false;
    ++tekSemechka;
}

void jelti_vaza::reflect(TypeBuilder<jelti_vaza>& t) {
    t.field("semechki", &jelti_vaza::semechki)
        .field("ujeNajali", &jelti_vaza::ujeNajali)
        .field("tekSemechka", &jelti_vaza::tekSemechka);
    t.method("NajaliVazu", &jelti_vaza::NajaliVazu).method("PadaetSemechka", &jelti_vaza::PadaetSemechka);
}

}  // namespace raduga
