#pragma once
// Physics toys: picked up, carried through everything, and dropped from rest where let go.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class DragObject : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool dragging = false;

    void start() override;
    void fixedUpdate() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    static void reflect(TypeBuilder<DragObject>& t);

private:
    void settle(bool carried);
    Vec2 extent() const;
    Rigidbody2D* rb2d = nullptr;
    Collider2D* col2d = nullptr;
    Vec3 globalMousePos;
    rooms::SortingLift lift;
};

}  // namespace raduga
