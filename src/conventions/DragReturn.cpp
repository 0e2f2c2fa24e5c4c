/*
 * Cancels a piece's tweens before sending it home or handing it to a finger, so old motion does
 * not compete with new.
 */
#include "conventions/DragReturn.h"

namespace raduga {

TweenRef flyHome(Node* o, Vec3 startPos, const ReturnHome& how) {
    if (!o) return {};
    Tween::cancel(o);
    if (how.straighten) Tween::spinTo(o, 0, how.seconds);
    TweenRef move = Tween::move(o, startPos, how.seconds);
    if (how.ease != Ease::Linear) move.curve(how.ease);
    return move;
}

void catchOnTheWay(Script& s) {
    Tween::cancel(s.node());
    s.cancelCalls("VernutSortOrder");
}

void returnAndRestore(Script& s, Vec3 startPos) {
    flyHome(s.node(), startPos, {});
    // Keep this delay equal to ReturnHome's default seconds.
    s.callLater("VernutSortOrder", 0.5f);
}

}  // namespace raduga
