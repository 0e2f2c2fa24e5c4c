#include "conventions/SortingLift.h"

namespace raduga {

int shiftSorting(Node* o, int delta, LiftScope scope) {
    if (!o) return 0;
    if (scope == LiftScope::Own) {
        SpriteView* sr = o->get<SpriteView>();
        if (!sr) return 0;
        sr->drawOrder += delta;
        return 1;
    }
    // Looked up anew each time: the object's own renderers always count, whatever its own
    // activity; below it only the active descendants do.
    int n = 0;
    for (SpriteView* sr : o->getAll<SpriteView>()) {
        sr->drawOrder += delta;
        ++n;
    }
    for (Node* ch : o->children())
        for (SpriteView* sr : ch->getAllBelow<SpriteView>()) {
            sr->drawOrder += delta;
            ++n;
        }
    return n;
}

}  // namespace raduga
