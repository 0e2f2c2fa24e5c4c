#include "rooms/objects/DragObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "conventions/Pointer.h"
#include "frame/RoomBounds.h"

namespace raduga {

void DragObject::start() {
    rb2d = node()->get<PhysicsBody>();
    col2d = node()->get<BodyShape>();
}

// Half the toy's size in the world, so a carried toy stays whole on screen.
Vec2 DragObject::extent() const {
    Vec3 s = transform().worldScale();
    if (auto* c = node()->get<CircleShape>()) {
        float r = c->radius * std::max(std::fabs(s.x), std::fabs(s.y));
        return {r, r};
    }
    if (auto* b = node()->get<BoxShape>()) return {b->size.x * std::fabs(s.x) / 2, b->size.y * std::fabs(s.y) / 2};
    return {0, 0};
}

// Carried: a kinematic trigger that goes where the pointer is. Resting: a solid dynamic body.
// Both ways it starts from rest, so no throw carries over.
void DragObject::settle(bool carried) {
    if (!rb2d) return;
    if (col2d) col2d->setZone(carried);
    rb2d->setBodyType(carried ? BodyType::Kinematic : BodyType::Dynamic);
    rb2d->setVelocity({0, 0});
    rb2d->setAngularVelocity(0);
}

void DragObject::onDragStart(PointerEvent& e) {
    dragging = true;
    settle(true);
    globalMousePos = raduga::pointerToWorld(e);
    lift.raise(node(), raduga::LiftScope::WithActiveDescendants);
}

void DragObject::onDragMove(PointerEvent& e) { globalMousePos = raduga::pointerToWorld(e); }

void DragObject::physicsUpdate() {
    // Held inside the view: the walls stand at its edges, so a toy let go anywhere lands in the room.
    if (dragging && rb2d) rb2d->moveTo(ViewRect::ofMainCamera().keepInside(globalMousePos.xy(), extent()));
    if (!dragging) comeToTheFront();
}

namespace {
int topOrder(Node& o) {
    int top = std::numeric_limits<int>::min();
    for (SpriteView* sr : o.getAllBelow<SpriteView>()) top = std::max(top, sr->drawOrder);
    return top;
}
}  // namespace

// At rest behind something a press would reach first, the toy is drawn in front of it, so the
// finger that sees it picks it up.
void DragObject::comeToTheFront() {
    if (!rb2d || !col2d || !col2d->enabled()) return;
    const Vec2 v = rb2d->velocity();
    if (v.x * v.x + v.y * v.y > kRestSpeed * kRestSpeed) return;
    const std::vector<BodyShape*> hits = Physics::shapesAt(col2d->worldCenter().xy());
    if (hits.empty() || hits.front() == col2d) return;
    Node* front = hits.front()->node();
    for (Node* o = front; o; o = o->parent())
        if (o == node()) return;
    const int theirs = topOrder(*front), mine = topOrder(*node());
    if (theirs == std::numeric_limits<int>::min() || mine == std::numeric_limits<int>::min()) return;
    if (mine <= theirs) raduga::shiftSorting(node(), theirs - mine + 1, raduga::LiftScope::WithActiveDescendants);
}

void DragObject::onDragEnd(PointerEvent&) {
    // The body follows the finger only at physics steps: a press and release with none between them
    // (tap to place) would drop the toy where it was held, not where the finger let go.
    if (dragging && rb2d) {
        const Vec2 p = ViewRect::ofMainCamera().keepInside(globalMousePos.xy(), extent());
        transform().setPosition({p.x, p.y, transform().position().z});
    }
    dragging = false;
    settle(false);
    lift.lower(node(), raduga::LiftScope::WithActiveDescendants);
}

void DragObject::reflect(TypeBuilder<DragObject>& t) { t.field("dragging", &DragObject::dragging); }

}  // namespace raduga
