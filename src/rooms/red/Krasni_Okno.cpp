/*
 * A tap hides okno, plays the sound and leaves Zakrit() to run after the clip; otkrit stays set in
 * between, so further taps are ignored.
 */
#include "rooms/red/Krasni_Okno.h"

#include "conventions/TapGate.h"

namespace raduga {

void Krasni_Okno::wake() { aus = node()->get<SoundPlayer>(); }

void Krasni_Okno::NajaliNaOkno() {
    if (!raduga::passGate(otkrit)) return;
    if (Node* o = okno.get()) o->setLive(false);
    if (aus) aus->play();
    raduga::clearAfterClip(*this, aus, "Zakrit");
}

void Krasni_Okno::Zakrit() {
    if (Node* o = okno.get()) o->setLive(true);
    // Cleared last, once okno is back on show.
    otkrit = false;
}

void Krasni_Okno::reflect(TypeBuilder<Krasni_Okno>& t) {
    t.field("okno", &Krasni_Okno::okno).field("otkrit", &Krasni_Okno::otkrit);
    t.method("NajaliNaOkno", &Krasni_Okno::NajaliNaOkno).method("Zakrit", &Krasni_Okno::Zakrit);
}

}  // namespace raduga
