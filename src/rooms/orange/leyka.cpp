/*
 * Pressing raises the can in the draw order, tips it and starts the water and sound. Moving keeps
 * the grip, and letting go hands startPos to returnAndRestore and stops water and sound.
 * VernutSortOrder undoes the raise, with the same scope.
 */
#include "rooms/orange/leyka.h"

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"

namespace raduga {

namespace {
constexpr float kTip = -30;
constexpr float kTurn = 0.5f;
}  // namespace

void leyka::start() {
    startPos = transform().position();
    aus = node()->get<SoundPlayer>();
    sr = node()->get<SpriteView>();
}

void leyka::onDragStart(PointerEvent& e) {
    raduga::catchOnTheWay(*this);
    lift.raise(node(), raduga::LiftScope::Own);
    Tween::spinTo(node(), kTip, kTurn);
    if (Sparks* water = ps.get()) water->play();
    if (aus) aus->play();
    // Taken from where the can and the pointer are at this press, so that the first move does not
    // make the can jump.
    offset = raduga::gripOffset(transform().position(), raduga::pointerToWorld(e));
}

void leyka::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

void leyka::onDragEnd(PointerEvent&) {
    raduga::returnAndRestore(*this, startPos);
    if (Sparks* water = ps.get()) water->stop();
    if (aus) aus->stop();
}

void leyka::VernutSortOrder() { lift.lower(node(), raduga::LiftScope::Own); }

void leyka::reflect(TypeBuilder<leyka>& t) {
    t.field("ps", &leyka::ps).field("offset", &leyka::offset);
    t.method("VernutSortOrder", &leyka::VernutSortOrder);
}

}  // namespace raduga
