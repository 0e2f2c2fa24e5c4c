/*
 * Starts the clock's two sounds and its animation on a tap, behind a gate that MojnoNajat reopens.
 */
#include "rooms/black/cherni_chasi.h"

#include "conventions/TapGate.h"

namespace raduga {

void cherni_chasi::start() { anim = node()->get<Animator>(); }

void cherni_chasi::NajaliNaChasi() {
    if (!raduga::passGate(ujeNajali)) return;
    if (SoundPlayer* k = kukushka.get()) k->playAfter(2);
    if (SoundPlayer* c = chasi.get()) c->play();
    if (anim) anim->fire("on");
}

// Nothing in this class calls it; the animation reaches it by its registered name, so that string
// must stay in step.
void cherni_chasi::MojnoNajat() { ujeNajali = false; }

void cherni_chasi::reflect(TypeBuilder<cherni_chasi>& t) {
    t.field("chasi", &cherni_chasi::chasi).field("kukushka", &cherni_chasi::kukushka);
    t.field("ujeNajali", &cherni_chasi::ujeNajali);
    t.method("NajaliNaChasi", &cherni_chasi::NajaliNaChasi).method("MojnoNajat", &cherni_chasi::MojnoNajat);
}

}  // namespace raduga
