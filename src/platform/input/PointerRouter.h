#pragma once
// Turns neutral pointer events into press, click, drag and drop on the objects under the pointer.
//
// Only the first finger down drives pointer events; others are ignored until it lifts. Handlers are
// searched from the hit object up through its parents, one search per kind of event:
//   press   -> PressHandler gets onPress, later onRelease
//   release -> click to the TapHandler found at the press,
//              when the release lands on the same handler and the pointer never went past the drag
//              threshold
//   moving past kDragThreshold -> DragStartHandler, then DragHandler on every move, and on release
//              DropHandler on the topmost drop receiver under the pointer outside the dragged
//              object's subtree, unless something that is not its parent lies above it (a card, a
//              window: what blocks a tap blocks a drop), then DragEndHandler on the dragged object
//   cancel  -> pointer up and end-drag only (no click, no drop)
// Tap to pick: a tap (no click handler found, the drag handler a script's) on a carried piece gives it
// begin-drag with the pointer held a little above the tap, then a drag every frame that sways it
// gently. The next press carries it on as the same drag: the piece comes to the finger, a move
// drags it, and the release drops it and ends the drag exactly as a drag released there would. Five
// seconds without a press end the drag where it is held (no drop). The switch is the preference
// kTapPickKey (1 on, the default; 0 off), read at every tap.
// Buttons and event triggers are handlers like any script; a trigger (PointerListener) takes only
// the kinds it has bindings for. An object whose only drag handlers are such bindings passes the drag on to the next
// drag handler above it as well (a scroll view's content with a drag binding still scrolls the view). Events whose
// target was destroyed are dropped; components that are disabled get nothing.
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace raduga {
struct InputEvent;
struct PointerEvent;
enum class PointerKind;
class World;
class PhysicsWorld;
class Node;
class Camera;

class PointerRouter {
public:
    PointerRouter(World& world, PhysicsWorld& physics);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void route(const InputEvent& e);
    /// Once a frame after input, with the game time: the held piece's sway and its time-out.
    void tick(double now);
    void onObjectDestroyed(Node& obj);

    /// The preference that turns tap to pick on (1, the default) or off (0).
    static constexpr const char* kTapPickKey = "tapPickOn";
    /// Seconds a picked piece waits for the next press before it is let go.
    static constexpr double kTapPickWait = 5;
    /// How far above the tap a picked piece is held, and its sway either side, in pixels.
    static constexpr float kTapPickRise = 50.f, kTapPickSway = 10.f;
    /// Where the switch is read; unset: tap to pick is on.
    void setTapPickSwitch(bool (*on)(void*), void* ctx) {
        tapPickOn_ = on;
        tapPickCtx_ = ctx;
    }
    /// The piece picked by a tap and waiting for the next press, or nullptr.
    Node* heldObject() const;

    /// Pixels the pointer must travel from the press before a drag begins (and a click is off).
    static constexpr float kDragThreshold = 10.f;

    /// The first finger is down.
    bool pressed() const { return down_; }
    /// A drag is in progress and its object is still alive.
    bool dragging() const;
    /// The object being dragged, or nullptr.
    Node* dragObject() const;

    struct Hit {
        Node* object;
        Camera* camera;  ///< the camera the world hit was seen through; nullptr for interface hits
    };
    /// Everything under a screen point, topmost first: interface images (canvases by sorting order),
    /// then world colliders by sorting group and sorting order of their renderers.
    std::vector<Hit> hitsAt(Vec2 screen) const;
    /// Where a finger would touch the object: its interface image's centre, else its collider's
    /// centre, else its position, in screen pixels.
    Vec2 screenPointOf(Node& obj) const;

private:
    static bool handles(Node& o, PointerKind k);
    static Node* findHandler(Node* hit, PointerKind k);
    static bool onlyWatchesDrags(Node& o);
    void deliver(ObjRef target, PointerKind k, PointerEvent& e);
    PointerEvent event() const;
    Camera* pressCamera() const;
    void reset();
    bool tapPickOn() const { return !tapPickOn_ || tapPickOn_(tapPickCtx_); }
    bool tapPickable(Node& o) const;
    void pick(ObjRef piece);
    void letGo();
    PointerEvent heldEvent(Vec2 at) const;

    World& world_;
    PhysicsWorld& physics_;
    std::unique_ptr<Camera> fallbackCamera_;  ///< stands in when a scene has no camera
    int finger_ = -1;
    bool down_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
    Vec2 pressPos_, pos_, delta_;
    ObjRef camera_, downTarget_, clickTarget_, dragTarget_;
    ObjRef dragAlso_;  ///< the drag handler above an object whose drag bindings only watch
    bool (*tapPickOn_)(void*) = nullptr;
    void* tapPickCtx_ = nullptr;
    ObjRef held_, heldCamera_;  ///< the piece a tap picked, and the camera of that tap
    Vec2 heldAt_, heldPos_;     ///< the tap's point; where the held pointer is now
    double heldSince_ = -1;     ///< game time of the pick; negative: not yet ticked since
    double now_ = 0;
};
}  // namespace raduga
