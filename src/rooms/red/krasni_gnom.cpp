#include "rooms/red/krasni_gnom.h"

namespace raduga {

void krasni_gnom::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

// No gate: every tap asks for tea again; the controller decides whether the clip restarts.
void krasni_gnom::NajaliGnoma() {
    if (anim) anim->fire("chay");
}

void krasni_gnom::PlayChay() {
    if (aus) aus->play();
}

void krasni_gnom::reflect(TypeBuilder<krasni_gnom>& t) {
    t.method("NajaliGnoma", &krasni_gnom::NajaliGnoma).method("PlayChay", &krasni_gnom::PlayChay);
}

}  // namespace raduga
