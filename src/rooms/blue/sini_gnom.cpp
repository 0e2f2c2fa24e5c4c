#include "rooms/blue/sini_gnom.h"

#include "conventions/TapGate.h"

namespace raduga {

void sini_gnom::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

// The voice comes later, from the clip (PlayZvuk); so does the end of the gate (MojnoNajat).
void sini_gnom::NajaliGnoma() {
    if (!raduga::passGate(ujeNajali)) return;
    if (anim) anim->fire("on");
}

void sini_gnom::PlayZvuk() {
    if (aus) aus->play();
}

void sini_gnom::MojnoNajat() { ujeNajali = false; }

void sini_gnom::reflect(TypeBuilder<sini_gnom>& t) {
    t.field("ujeNajali", &sini_gnom::ujeNajali);
    t.method("NajaliGnoma", &sini_gnom::NajaliGnoma)
        .method("PlayZvuk", &sini_gnom::PlayZvuk)
        .method("MojnoNajat", &sini_gnom::MojnoNajat);
}

}  // namespace raduga
