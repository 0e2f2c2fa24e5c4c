/*
 * Carries a node by the point where it was gripped and sends it back on release to the position
 * recorded in start. VernutSortOrder undoes the raise made when the drag began.
 */
#include "rooms/green/Zeleni_chaynik.h"

#include "conventions/DragReturn.h"
#include "conventions/Pointer.h"

namespace raduga {

void Zeleni_chaynik::start() {
    startPos = transform().position();
    sr = node()->get<SpriteView>();
}

void Zeleni_chaynik::onDragStart(PointerEvent& e) {
    raduga::catchOnTheWay(*this);
    vRuke = true;
    lift.raise(node(), raduga::LiftScope::Own);
    offset = raduga::gripOffset(transform().position(), raduga::pointerToWorld(e));
}

void Zeleni_chaynik::onDragMove(PointerEvent& e) {
    transform().setPosition(raduga::keepGrip(raduga::pointerToWorld(e), offset));
}

void Zeleni_chaynik::onDragEnd(PointerEvent&) {
    // Cleared before the flight home begins, because the cup reads it to tell a held teapot from
    // one passing by.
    vRuke = false;
    raduga::returnAndRestore(*this, startPos);
}

void Zeleni_chaynik::VernutSortOrder() { lift.lower(node(), raduga::LiftScope::Own); }

void Zeleni_chaynik::reflect(TypeBuilder<Zeleni_chaynik>& t) {
    t.field("vRuke", &Zeleni_chaynik::vRuke);
    t.method("VernutSortOrder", &Zeleni_chaynik::VernutSortOrder);
}

}  // namespace raduga
