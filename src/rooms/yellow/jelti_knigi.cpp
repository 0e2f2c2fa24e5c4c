#include "rooms/yellow/jelti_knigi.h"

#include "conventions/TapGate.h"

namespace raduga {

void jelti_knigi::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

// Silent at the tap: the clip starts the tune when the spy shows himself.
void jelti_knigi::NajaliKnigi() {
    if (!raduga::passGate(ujeNajali)) return;
    if (anim) anim->fire("on");
}

void jelti_knigi::PlayShpion() {
    if (aus) aus->play();
}

void jelti_knigi::MojnoNajat() { ujeNajali = false; }

void jelti_knigi::reflect(TypeBuilder<jelti_knigi>& t) {
    t.field("ujeNajali", &jelti_knigi::ujeNajali);
    t.method("NajaliKnigi", &jelti_knigi::NajaliKnigi)
        .method("PlayShpion", &jelti_knigi::PlayShpion)
        .method("MojnoNajat", &jelti_knigi::MojnoNajat);
}

}  // namespace raduga
