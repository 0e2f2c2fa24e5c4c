/*
 * Places the pictures and starts their moves, cancelling earlier tweens first so an interrupted
 * slide cannot keep pulling one of them.
 */
#include "painting/PictureSlide.h"

namespace raduga::painting {

bool slidePictures(Node* incoming, Node* outgoing, int step, float off, float seconds, Component* owner) {
    if (incoming) {
        Tween::cancel(incoming);
        // A step of 0 counts as backwards.
        incoming->transform().setLocalPosition({step > 0 ? off : -off, 0, 0});
        incoming->setLive(true);
        Tween::moveInParentX(incoming, 0, seconds);
    }
    if (!outgoing) return false;
    Tween::cancel(outgoing);
    Tween::moveInParentX(outgoing, step > 0 ? -off : off, seconds).then(owner, "NextMoveLevel");
    return true;
}

}  // namespace raduga::painting
