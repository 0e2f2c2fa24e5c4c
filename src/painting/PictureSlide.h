#pragma once
// The slide between two pictures of a painting game: the new one comes in from the side the step
// points to while the old one leaves by the other.
#include "platform/Api.h"

namespace raduga::painting {

/// Slides `incoming` in from off (step > 0: the right) to the middle and `outgoing` out the other way over
/// `seconds`; when the old one is out, owner's "NextMoveLevel" runs. False when there is no old picture
/// to wait for, so the caller finishes the change at once.
bool slidePictures(Node* incoming, Node* outgoing, int step, float off, float seconds, Component* owner);

}  // namespace raduga::painting
