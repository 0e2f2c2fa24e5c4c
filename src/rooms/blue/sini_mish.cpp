/*
 * Moves a node between finY and the height recorded in start, which therefore has to run before
 * the first trip. The spustilsya flag turns a repeated call in the same direction into a no-op.
 */
#include "rooms/blue/sini_mish.h"

namespace raduga {

void sini_mish::start() {
    startY = transform().localPosition().y;
    aus = node()->get<SoundPlayer>();
}

void sini_mish::go(float toY, const SoundClip* clip) {
    // A trip the other way still running would pull against this one.
    Tween::cancel(node());
    Tween::moveInParentY(node(), toY, clip ? clip->length : 0);
    if (aus) {
        aus->clip = clip;
        aus->play();
    }
}

void sini_mish::SpustitMish() {
    if (spustilsya) return;
    // Set as the trip begins, so PodnyatMish is accepted halfway down and go replaces the running
    // tween.
    spustilsya = true;
    go(finY, mishVniz);
}

void sini_mish::PodnyatMish() {
    if (!spustilsya) return;
    spustilsya = false;
    go(startY, mishVverx);
}

void sini_mish::reflect(TypeBuilder<sini_mish>& t) {
    t.field("finY", &sini_mish::finY)
        .field("mishVniz", &sini_mish::mishVniz)
        .field("mishVverx", &sini_mish::mishVverx)
        .field("spustilsya", &sini_mish::spustilsya);
    t.method("SpustitMish", &sini_mish::SpustitMish).method("PodnyatMish", &sini_mish::PodnyatMish);
}

}  // namespace raduga
