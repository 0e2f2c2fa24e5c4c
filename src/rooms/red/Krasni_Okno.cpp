/*
 * A tap that gets past the `otkrit` gate hides the object and plays the sound; clearAfterClip is
 * given the name of Zakrit, which shows the object again and clears the flag so the next tap
 * counts.
 */
#include "rooms/red/Krasni_Okno.h"

#include "rooms/conventions/TapGate.h"

namespace raduga {

void Krasni_Okno::awake() { aus = gameObject()->get<AudioSource>(); }

void Krasni_Okno::NajaliNaOkno() {
    if (!rooms::passGate(otkrit)) return;
    if (GameObject* o = okno.get()) o->setActive(false);
    if (aus) aus->play();
    rooms::clearAfterClip(*this, aus, "Zakrit");
}

void Krasni_Okno::Zakrit() {
    if (GameObject* o = okno.get()) o->setActive(true);
    otkrit = false;
}

void Krasni_Okno::reflect(TypeBuilder<Krasni_Okno>& t) {
    t.field("okno", &Krasni_Okno::okno).field("otkrit", &Krasni_Okno::otkrit);
    t.method("NajaliNaOkno", &Krasni_Okno::NajaliNaOkno).method("Zakrit", &Krasni_Okno::Zakrit);
}

}  // namespace raduga
