#include "rooms/objects/DragObject.h"

#include "rooms/conventions/Pointer.h"

namespace raduga {

void DragObject::start() {
    rb2d = gameObject()->get<Rigidbody2D>();
    col2d = gameObject()->get<Collider2D>();
}

// Carried: a kinematic trigger that goes where the pointer is. Resting: a solid dynamic body.
// Both ways it starts from rest, so no throw carries over.
void DragObject::settle(bool carried) {
    if (!rb2d) return;
    if (col2d) col2d->setTrigger(carried);
    rb2d->setBodyType(carried ? BodyType::Kinematic : BodyType::Dynamic);
    rb2d->setVelocity({0, 0});
    rb2d->setAngularVelocity(0);
}

void DragObject::onBeginDrag(PointerEvent& e) {
    dragging = true;
    settle(true);
    globalMousePos = rooms::pointerToWorld(e);
    lift.raise(gameObject(), rooms::LiftScope::WithActiveDescendants);
}

void DragObject::onDrag(PointerEvent& e) { globalMousePos = rooms::pointerToWorld(e); }

void DragObject::fixedUpdate() {
    if (dragging && rb2d) rb2d->movePosition(globalMousePos.xy());
}

void DragObject::onEndDrag(PointerEvent&) {
    dragging = false;
    settle(false);
    lift.lower(gameObject(), rooms::LiftScope::WithActiveDescendants);
}

void DragObject::reflect(TypeBuilder<DragObject>& t) { t.field("dragging", &DragObject::dragging); }

}  // namespace raduga
