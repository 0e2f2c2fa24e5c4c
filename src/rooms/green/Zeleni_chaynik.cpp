/*
 * Carries an object by the point where it was gripped: the drag start stores the grip and raises
 * the sorting order, and each drag event applies that grip. Release starts the flight home, and
 * the order comes down in the delayed VernutSortOrder.
 */
#include "rooms/green/Zeleni_chaynik.h"

#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

void Zeleni_chaynik::start() {
    startPos = transform().position();
    sr = gameObject()->get<SpriteRenderer>();
}

void Zeleni_chaynik::onBeginDrag(PointerEvent& e) {
    lift.raise(gameObject(), rooms::LiftScope::Own);
    offset = rooms::gripOffset(transform().position(), rooms::pointerToWorld(e));
}

void Zeleni_chaynik::onDrag(PointerEvent& e) {
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
}

void Zeleni_chaynik::onEndDrag(PointerEvent&) { rooms::returnAndRestore(*this, startPos); }

void Zeleni_chaynik::VernutSortOrder() { lift.lower(gameObject(), rooms::LiftScope::Own); }

void Zeleni_chaynik::reflect(TypeBuilder<Zeleni_chaynik>& t) {
    // returnAndRestore invokes this by name, so the string must match.
    t.method("VernutSortOrder", &Zeleni_chaynik::VernutSortOrder);
}

}  // namespace raduga
