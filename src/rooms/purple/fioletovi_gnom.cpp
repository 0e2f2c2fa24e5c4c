/*
 * Taps pick a dance trigger from one flag, while the giggle is a separate method that the dance
 * clips call.
 */
#include "rooms/purple/fioletovi_gnom.h"

namespace raduga {

void fioletovi_gnom::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

// No gate: every tap starts the other dance.
void fioletovi_gnom::NajaliGnom() {
    // With cheshet false the triggers run dv1, dv2, dv1.
    if (anim) anim->fire(cheshet ? "dv2" : "dv1");
    cheshet = !cheshet;
}

void fioletovi_gnom::PlayCheshet() {
    if (aus) aus->play();
}

void fioletovi_gnom::reflect(TypeBuilder<fioletovi_gnom>& t) {
    t.field("cheshet", &fioletovi_gnom::cheshet);
    t.method("NajaliGnom", &fioletovi_gnom::NajaliGnom).method("PlayCheshet", &fioletovi_gnom::PlayCheshet);
}

}  // namespace raduga
