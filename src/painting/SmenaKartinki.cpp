/*
 * Slides nova in from one side while staraya leaves by the other, and returns whether a staraya
 * was there to wait for.
 */
#include "painting/SmenaKartinki.h"

namespace raduga::painting {

bool SdvinutKartinki(Node* nova, Node* staraya, int step, float off, float seconds, Component* owner) {
    if (nova) {
        Tween::cancel(nova);
        // With step 1 and off 10, nova starts at 10.
        nova->transform().setLocalPosition({step > 0 ? off : -off, 0, 0});
        nova->setLive(true);
        Tween::moveInParentX(nova, 0, seconds);
    }
    if (!staraya) return false;
    Tween::cancel(staraya);
    Tween::moveInParentX(staraya, step > 0 ? -off : off, seconds).then(owner, "NextMoveLevel");
    return true;
}

}  // namespace raduga::painting
