/*
 * Sets drawing options once in start, doing nothing when the object lacks the component concerned.
 */
#include "frame/RenderSettings.h"

namespace raduga {

void TrailRendererControl::start() {
    if (TrailLine* tr = node()->get<TrailLine>()) tr->drawOrder = 100;
}

void shadowtest::start() {
    if (SpriteView* sr = node()->get<SpriteView>()) {
        sr->castsShadow = true;
        sr->takesShadow = true;
    }
}

}  // namespace raduga
