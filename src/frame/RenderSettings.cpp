/*
 * At start, gives the object's trail sorting order 100 and turns the sprite's shadows on, skipping
 * whichever renderer is absent.
 */
#include "frame/RenderSettings.h"

namespace raduga {

void TrailRendererControl::start() {
    if (TrailRenderer* tr = gameObject()->get<TrailRenderer>()) tr->sortingOrder = 100;
}

void shadowtest::start() {
    if (SpriteRenderer* sr = gameObject()->get<SpriteRenderer>()) {
        sr->castShadows = true;
        sr->receiveShadows = true;
    }
}

}  // namespace raduga
