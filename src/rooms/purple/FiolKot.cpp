#include "rooms/purple/FiolKot.h"

#include "conventions/TapGate.h"

namespace raduga {

void FiolKot::start() {
    aus = node()->get<SoundPlayer>();
    anim = node()->get<Animator>();
}

// The purr clip opens the gate again at its end (MojnoNajat).
void FiolKot::NajaliKota() {
    if (!raduga::passGate(ujeNajali)) return;
    raduga::fireAndPlay(anim, aus, "mrr");
}

// A purr still running is ended first; the cat then stays busy for the whole dark.
void FiolKot::GlazaOn() {
    if (ujeNajali) {
        if (anim) anim->fire("off");
    } else {
        ujeNajali = true;
    }
    if (anim) anim->fire("glazaon");
}

// Triggers left from before the dark go: a purr asked for just before it, or the "off" that ended
// one, would otherwise meet the next purr and end it before it can open the gate.
void FiolKot::GlazaOff() {
    if (anim) {
        anim->clearTrigger("mrr");
        anim->clearTrigger("off");
        anim->fire("glazaoff");
    }
    ujeNajali = false;
}

void FiolKot::MojnoNajat() { ujeNajali = false; }

void FiolKot::reflect(TypeBuilder<FiolKot>& t) {
    t.field("ujeNajali", &FiolKot::ujeNajali);
    t.method("NajaliKota", &FiolKot::NajaliKota)
        .method("GlazaOn", &FiolKot::GlazaOn)
        .method("GlazaOff", &FiolKot::GlazaOff)
        .method("MojnoNajat", &FiolKot::MojnoNajat);
}

}  // namespace raduga
