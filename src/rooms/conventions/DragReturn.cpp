/*
 * Sends a released object home with tweens, first cancelling those still running on it so that an
 * unfinished turn cannot compete with the new one.
 */
#include "rooms/conventions/DragReturn.h"

namespace raduga::rooms {

TweenRef flyHome(GameObject* o, Vec3 startPos, const ReturnHome& how) {
    if (!o) return {};
    Tween::cancel(o);
    if (how.straighten) Tween::rotateZ(o, 0, how.seconds);
    TweenRef move = Tween::move(o, startPos, how.seconds);
    if (how.ease != Ease::Linear) move.setEase(how.ease);
    return move;
}

void returnAndRestore(Script& s, Vec3 startPos) {
    flyHome(s.gameObject(), startPos, {});
    s.invoke("VernutSortOrder", 0.5f);
}

}  // namespace raduga::rooms
