#pragma once
// A room's floor and walls follow what the main camera shows, on every screen shape: the walls'
// inner faces stand at the left and right edges of the view and the floor runs under both, so a
// toy let go anywhere on screen lands on a visible floor and none can leave the room.
#include "platform/Api.h"

namespace raduga {

/// The world rectangle the main camera shows (centre and half extents), or the 16 x 10 layout
/// rectangle when there is no camera.
struct ViewRect {
    Vec2 centre{0, 0};
    Vec2 half{8, 5};
    static ViewRect ofMainCamera();
    /// Moves p so that a box of half extents `extent` around it stays inside the view.
    Vec2 keepInside(Vec2 p, Vec2 extent) const;
};

class RoomBounds : public Script {
public:
    Ref<BoxShape> floor;  ///< the floor: keeps its top, spans the view and the walls, and reaches deep below the view
    Ref<BoxShape> leftWall, rightWall;  ///< left and right walls: inner face on the view's edge
    Ref<BoxShape> ceiling;              ///< optional ceiling: inner face on the view's top edge

    void wake() override { apply(); }
    void start() override { apply(); }
    /// The desktop window can change shape while the room is open.
    void update() override;
    static void reflect(TypeBuilder<RoomBounds>& t);

private:
    void apply();
    ViewRect placedFor_;
};

}  // namespace raduga
