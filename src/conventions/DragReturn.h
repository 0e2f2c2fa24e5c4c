#pragma once
// Drag and return: a released piece flies back to where it stood before its first frame.
#include "platform/Api.h"

namespace raduga {

struct ReturnHome {
    float seconds = 0.5f;
    Ease ease = Ease::Linear;
    bool straighten = true;  ///< turn the z rotation back to 0 over the same time
};

/// Cancels every tween still running on the object, then tweens it back to startPos (world).
/// Returns the position tween, for a completion call.
TweenRef flyHome(Node* o, Vec3 startPos, const ReturnHome& how = {});

/// The common drag start of a piece that may be on its way home: its flight and turn stop and the
/// pending "VernutSortOrder" is called off, so the piece stays under the finger with its lift.
void catchOnTheWay(Script& s);

/// The common drag end: fly home in 0.5 s, straightened, and call "VernutSortOrder" on the script
/// 0.5 s after the release, which lowers the order and undoes what the room's object did.
void returnAndRestore(Script& s, Vec3 startPos);

}  // namespace raduga
