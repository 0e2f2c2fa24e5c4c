#pragma once
// The sorting lift: a dragged object is drawn above everything in the room while it is carried.
#include "platform/Api.h"

namespace raduga {

inline constexpr int kSortingLift = 100;

enum class LiftScope {
    Own,                    ///< the object's own sprite renderer only
    WithActiveDescendants,  ///< every sprite renderer on the object and on its active descendants
};

/// Adds delta to the sorting order of the renderers in scope; returns how many it changed.
int shiftSorting(Node* o, int delta, LiftScope scope);

/// Raised once, lowered once: a second lower (a drop and then a drag end, say) changes nothing.
struct SortingLift {
    bool lifted = false;
    void raise(Node* o, LiftScope scope) {
        if (lifted) return;
        shiftSorting(o, kSortingLift, scope);
        lifted = true;
    }
    void lower(Node* o, LiftScope scope) {
        if (!lifted) return;
        shiftSorting(o, -kSortingLift, scope);
        lifted = false;
    }
};

}  // namespace raduga
