/*
 * Alternates two leaning animations on taps, with a gate that is cleared after the sound.
 */
#include "rooms/blue/sini_kaktus.h"

#include "conventions/TapGate.h"
#include "rooms/blue/sini_mish.h"

namespace raduga {

void sini_kaktus::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

void sini_kaktus::NajaliNaKaktus() {
    if (ujeNajali) return;
    // Checked before the gate closes, so a refused tap does not block the next one.
    if (const sini_mish* m = mishNaLampe.get(); m && m->spustilsya) return;
    ujeNajali = true;
    // sleva starts false, so the first tap fires "sleva" and the second "sprava".
    raduga::fireAndPlay(anim, aus, sleva ? "sprava" : "sleva");
    sleva = !sleva;
    raduga::clearAfterClip(*this, aus);
}

void sini_kaktus::MojnoNajat() { ujeNajali = false; }

void sini_kaktus::reflect(TypeBuilder<sini_kaktus>& t) {
    t.field("mishNaLampe", &sini_kaktus::mishNaLampe)
        .field("ujeNajali", &sini_kaktus::ujeNajali)
        .field("sleva", &sini_kaktus::sleva);
    t.method("NajaliNaKaktus", &sini_kaktus::NajaliNaKaktus).method("MojnoNajat", &sini_kaktus::MojnoNajat);
}

}  // namespace raduga
