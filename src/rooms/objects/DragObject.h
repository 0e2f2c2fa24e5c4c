#pragma once
// Physics toys: picked up, carried through everything, and dropped from rest where let go.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class DragObject : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    bool dragging = false;

    void start() override;
    void physicsUpdate() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    static void reflect(TypeBuilder<DragObject>& t);

private:
    void settle(bool carried);
    void comeToTheFront();
    static constexpr float kRestSpeed = 0.05f;  ///< world units a second: below it the toy is at rest
    Vec2 extent() const;
    PhysicsBody* rb2d = nullptr;
    BodyShape* col2d = nullptr;
    Vec3 globalMousePos;
    raduga::SortingLift lift;
};

}  // namespace raduga
