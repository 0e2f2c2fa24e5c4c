/*
 * Starts both slides at once, with the completion call hung only on the leaving picture's tween.
 */
#include "painting/SmenaKartinki.h"

namespace raduga::painting {

bool SdvinutKartinki(GameObject* nova, GameObject* staraya, int step, float off, float seconds, Component* owner) {
    if (nova) {
        Tween::cancel(nova);
        // With step 1 and off 16, nova starts at x 16 and staraya ends at -16.
        nova->transform().setLocalPosition({step > 0 ? off : -off, 0, 0});
        nova->setActive(true);
        Tween::moveLocalX(nova, 0, seconds);
    }
    if (!staraya) return false;
    Tween::cancel(staraya);
    Tween::moveLocalX(staraya, step > 0 ? -off : off, seconds).setOnComplete(owner, "NextMoveLevel");
    return true;
}

}  // namespace raduga::painting
