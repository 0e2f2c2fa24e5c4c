/*
 * Toggles one lamp per tap, then moves the shared darkness one step and lets the resulting alpha
 * decide whether the mouse moves. No lamp knows about the others; that alpha is their only common
 * state.
 */
#include "rooms/blue/sini_lampa.h"

#include "rooms/blue/sini_mish.h"

namespace raduga {

namespace {
constexpr float kMouseComesDown = 0.6f;
constexpr float kMouseGoesUp = 0.1f;
}  // namespace

void sini_lampa::NajaliNaLampu() {
    svetVklyucen = !svetVklyucen;
    if (Node* s = svetLampi.get()) s->setLive(svetVklyucen);
    if (SoundPlayer* a = (svetVklyucen ? lampaOn : lampaOff).get()) a->play();

    SpriteView* t = temnotaSR.get();
    if (!t) return;
    const float alpha = nextDarkness(t->color.a, svetVklyucen);
    t->color = t->color.withAlpha(alpha);
    // Exact comparison on purpose: three lamps' steps of 0.2 land on 0.6f exactly.
    sini_mish* m = smish.get();
    if (!m) return;
    // Also reached coming back from 0.8; SpustitMish ignores the call if the mouse is already
    // down.
    if (alpha == kMouseComesDown) m->SpustitMish();
    // A range, since three steps up from 0 and three down leave about 3e-8.
    if (alpha < kMouseGoesUp) m->PodnyatMish();
}

void sini_lampa::reflect(TypeBuilder<sini_lampa>& t) {
    t.field("temnotaSR", &sini_lampa::temnotaSR)
        .field("svetLampi", &sini_lampa::svetLampi)
        .field("lampaOn", &sini_lampa::lampaOn)
        .field("lampaOff", &sini_lampa::lampaOff)
        .field("smish", &sini_lampa::smish)
        .field("svetVklyucen", &sini_lampa::svetVklyucen);
    t.method("NajaliNaLampu", &sini_lampa::NajaliNaLampu);
}

}  // namespace raduga
