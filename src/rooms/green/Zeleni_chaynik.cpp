#include "rooms/green/Zeleni_chaynik.h"

#include "rooms/conventions/DragReturn.h"
#include "rooms/conventions/Pointer.h"

namespace raduga {

void Zeleni_chaynik::start() {
    startPos = transform().position();
    sr = node()->get<SpriteView>();
}

void Zeleni_chaynik::onDragStart(PointerEvent& e) {
    lift.raise(node(), rooms::LiftScope::Own);
    offset = rooms::gripOffset(transform().position(), rooms::pointerToWorld(e));
}

void Zeleni_chaynik::onDragMove(PointerEvent& e) {
    transform().setPosition(rooms::keepGrip(rooms::pointerToWorld(e), offset));
}

void Zeleni_chaynik::onDragEnd(PointerEvent&) { rooms::returnAndRestore(*this, startPos); }

void Zeleni_chaynik::VernutSortOrder() { lift.lower(node(), rooms::LiftScope::Own); }

void Zeleni_chaynik::reflect(TypeBuilder<Zeleni_chaynik>& t) {
    t.method("VernutSortOrder", &Zeleni_chaynik::VernutSortOrder);
}

}  // namespace raduga
