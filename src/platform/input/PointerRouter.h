#pragma once
// Turns neutral pointer events into press, click, drag and drop on the objects under the pointer.
//
// Every finger drives its own gesture: a finger resting anywhere never blocks another's press, tap
// or drag. An object is held by one finger at a time: a finger landing on an object another finger
// holds (as its press, tap or drag target) does not reach it. Handlers are searched from the hit
// object up through its parents, one search per kind of event:
//   press   -> PressHandler gets onPress, later onRelease
//   release -> click to the TapHandler found at the press, when the release lands on the
//              same handler and either the finger never went past the drag threshold or nothing
//              there drags (then the finger may wander, as long as the object itself stayed put)
//   moving past the drag threshold (kDragMillimetres on the real screen) -> DragStartHandler,
//              then DragHandler on every move, and on release
//              DropHandler on the topmost drop receiver under the pointer outside the dragged
//              object's subtree, unless something that is not its parent lies above it (a card, a
//              window: what blocks a tap blocks a drop), then DragEndHandler on the dragged object
//   cancel  -> pointer up and end-drag only (no click, no drop)
// Tap to pick: a tap (no click handler found, the drag handler a script's) on a carried piece gives it
// begin-drag with the pointer held a little above the tap, then a drag every frame that sways it
// gently. The next press of any finger carries it on as the same drag: the piece comes to the finger,
// a move drags it, and the release drops it and ends the drag exactly as a drag released there would. Five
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

    /// Hands one event to press, move or release (a cancel is a release with no click or drop).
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

    /// How far a finger travels from its press before a drag begins (and a tap is off), in
    /// millimetres of the real screen; the pixels follow from the screen's density.
    static constexpr float kDragMillimetres = 2.5f;
    /// Dots per inch assumed when the system gives none (or nothing believable).
    static constexpr float kDefaultDpi = 160.f;
    /// The screen's density; a value outside 40..2000 falls back to kDefaultDpi.
    void setDpi(float dpi);
    float dpi() const { return dpi_; }
    /// The drag threshold in screen pixels at this density.
    float dragThreshold() const;

    /// Some finger is down.
    bool pressed() const { return !strokes_.empty(); }
    /// A drag is in progress and its object is still alive.
    bool dragging() const;
    /// The object being dragged (by the oldest finger that drags), or nullptr.
    Node* dragObject() const;
    /// How much smaller a pressed object is drawn, about its position: the answer in the frame the
    /// finger lands, at draw time, so it never fights the object's own tweens.
    static constexpr float kPressScale = 0.93f;
    /// Objects a finger holds down now, each shown pressed (squashed) while it does: the nearest
    /// of the press, tap and drag handlers above the hit (a scroll view is never shown pressed).
    std::vector<Node*> pressedObjects() const;
    bool isPressed(const Node& o) const;
    /// Pieces lifted now: dragged by a finger, or picked by a tap and waiting.
    std::vector<Node*> liftedObjects() const;
    /// Called with a piece as it is lifted (a drag starts on it, or a tap picks it).
    void setLiftListener(void (*fn)(void*, Node&), void* ctx) {
        liftListener_ = fn;
        liftCtx_ = ctx;
    }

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
    /// One finger's gesture, from its press to its release.
    struct Stroke {
        int finger = 0;
        bool dragging = false;
        bool clickEligible = true;
        Vec2 pressPos, pos, delta;
        ObjRef camera, downTarget, clickTarget, dragTarget;
        ObjRef dragAlso;  ///< the drag handler above an object whose drag bindings only watch
        ObjRef shown;     ///< the object drawn pressed
        Vec2 clickStart;  ///< where the tap target stood on the screen at the press
    };
    void press(const InputEvent& e);
    void move(const InputEvent& e);
    void release(const InputEvent& e);
    Stroke* strokeOf(int finger);
    /// The travel reaches the drag threshold.
    bool past(Vec2 travel) const;
    /// The stroke's tap target moved on the screen by the drag threshold since the press.
    bool carriedOff(const Stroke& s) const;
    bool heldByAnother(const Node* o, const Stroke& self) const;
    static bool handles(Node& o, PointerKind k);
    static Node* findHandler(Node* hit, PointerKind k);
    static bool onlyWatchesDrags(Node& o);
    void deliver(ObjRef target, PointerKind k, PointerEvent& e);
    PointerEvent event(const Stroke& s) const;
    Camera* cameraOf(ObjRef camera) const;
    bool tapPickOn() const { return !tapPickOn_ || tapPickOn_(tapPickCtx_); }
    static bool tapPickable(Node& o);
    void lifted(ObjRef piece);
    void pick(ObjRef piece, const Stroke& tap);
    void letGo();
    PointerEvent heldEvent(Vec2 at) const;

    World& world_;
    PhysicsWorld& physics_;
    std::unique_ptr<Camera> fallbackCamera_;  ///< stands in when a scene has no camera
    std::vector<Stroke> strokes_;             ///< fingers down, oldest first
    float dpi_ = kDefaultDpi;
    bool (*tapPickOn_)(void*) = nullptr;
    void* tapPickCtx_ = nullptr;
    void (*liftListener_)(void*, Node&) = nullptr;
    void* liftCtx_ = nullptr;
    ObjRef held_, heldCamera_;  ///< the piece a tap picked, and the camera of that tap
    int heldFinger_ = 0;        ///< the finger whose tap picked it
    Vec2 heldAt_, heldPos_;     ///< the tap's point; where the held pointer is now
    double heldSince_ = -1;     ///< game time of the pick; negative: not yet ticked since
    double now_ = 0;
};
}  // namespace raduga
