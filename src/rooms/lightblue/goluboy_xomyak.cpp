#include "rooms/lightblue/goluboy_xomyak.h"

#include "conventions/TapGate.h"

namespace raduga {

namespace {
constexpr float kVoiceDelay = 0.5f;
}

void goluboy_xomyak::start() {
    anim = node()->get<Animator>();
    aus = node()->get<SoundPlayer>();
}

// The gate is cleared by the "kaska" clip itself, through MojnoNajat.
void goluboy_xomyak::NajaliXomyaka() {
    if (!raduga::passGate(ujeNajali)) return;
    if (anim) anim->fire("kaska");
    if (aus) aus->playAfter(kVoiceDelay);
}

void goluboy_xomyak::MojnoNajat() { ujeNajali = false; }

// A tool placed is cheered at once, even in the middle of the helmet clip: the jump cuts it short,
// and with it the clip's end that opens the tap gate, so the gate opens here.
void goluboy_xomyak::Prijok() {
    if (anim) anim->fire("prigaet");
    ujeNajali = false;
}

void goluboy_xomyak::reflect(TypeBuilder<goluboy_xomyak>& t) {
    t.field("ujeNajali", &goluboy_xomyak::ujeNajali);
    // The clip needs MojnoNajat to be reachable, or the gate would stay shut after one tap.
    t.method("NajaliXomyaka", &goluboy_xomyak::NajaliXomyaka)
        .method("MojnoNajat", &goluboy_xomyak::MojnoNajat)
        .method("Prijok", &goluboy_xomyak::Prijok);
}

}  // namespace raduga
