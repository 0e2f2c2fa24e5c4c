/*
 * The first tap passes the gate and sets knopka live; nothing here turns it off, and later taps
 * return early.
 */
#include "rooms/red/Pristavka.h"

#include "conventions/TapGate.h"

namespace raduga {

void Pristavka::NajaliNaKnopku() {
    if (!raduga::passGate(ujeNajali)) return;  // never cleared: once a visit
    if (Node* k = knopka.get()) k->setLive(true);
}

void Pristavka::reflect(TypeBuilder<Pristavka>& t) {
    t.field("knopka", &Pristavka::knopka).field("ujeNajali", &Pristavka::ujeNajali);
    t.method("NajaliNaKnopku", &Pristavka::NajaliNaKnopku);
}

}  // namespace raduga
