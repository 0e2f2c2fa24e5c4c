#include "rooms/conventions/SortingLift.h"

namespace raduga::rooms {

int shiftSorting(GameObject* o, int delta, LiftScope scope) {
    if (!o) return 0;
    if (scope == LiftScope::Own) {
        SpriteRenderer* sr = o->get<SpriteRenderer>();
        if (!sr) return 0;
        sr->sortingOrder += delta;
        return 1;
    }
    // Looked up anew each time: the object's own renderers always count, whatever its own
    // activity; below it only the active descendants do.
    int n = 0;
    for (SpriteRenderer* sr : o->getAll<SpriteRenderer>()) {
        sr->sortingOrder += delta;
        ++n;
    }
    for (GameObject* ch : o->children())
        for (SpriteRenderer* sr : ch->getAllInChildren<SpriteRenderer>()) {
            sr->sortingOrder += delta;
            ++n;
        }
    return n;
}

}  // namespace raduga::rooms
