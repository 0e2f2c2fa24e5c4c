#pragma once
// Tweens of one property of one object over a duration: what scripts call.
//   Tween::move(obj, {1, 2, 0}, 0.5f).curve(Ease::OutBack).then(this, "MojnoNajat");
// A tween starts moving after its delay and reads its start value then. Linear and once unless told.
// Tweens run on inactive objects too, and end quietly (no completion call) with their object.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Id.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCodec.h"

namespace raduga {

class Component;
class Node;

/// A started tween, for setting its options right after starting it (same frame).
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : id_(id) {}
    TweenId id() const { return id_; }
    TweenRef& curve(Ease e);
    TweenRef& after(float seconds);
    /// Goes to the target and back `cycles` times, ending where it began; -1 runs until cancelled,
    /// 0 plays once. The way back runs the ease curve in reverse.
    TweenRef& pingPong(int cycles = -1);
    /// Plays from the start value to the target `cycles` times; -1 endless, 0 once.
    TweenRef& repeat(int cycles = -1);
    TweenRef& then(std::function<void()> fn);
    /// Calls the method by name on the object of `owner` when done.
    TweenRef& then(Component* owner, std::string method);
    TweenRef& thenDestroy(bool on = true);
    /// Starts from this value instead of the one read when the tween starts moving
    /// (single-number properties use x; a colour takes r, g, b and keeps its alpha).
    TweenRef& from(Vec3 from);

private:
    TweenId id_{};
};

struct Tween {
    static TweenRef move(Node* o, Vec3 to, float seconds);  ///< world position
    static TweenRef moveInParent(Node* o, Vec3 to, float seconds);
    static TweenRef moveX(Node* o, float to, float seconds);
    static TweenRef moveY(Node* o, float to, float seconds);
    static TweenRef moveInParentX(Node* o, float to, float seconds);
    static TweenRef moveInParentY(Node* o, float to, float seconds);
    static TweenRef scale(Node* o, Vec3 to, float seconds);  ///< local scale
    /// Local z rotation to a value, straight through the degrees between (350 to 0 turns back 350).
    static TweenRef spinTo(Node* o, float toDegrees, float seconds);
    /// Turns by `degrees` about `axis` (x, y or z) from the current rotation.
    static TweenRef orbit(Node* o, Vec3 axis, float degrees, float seconds);
    /// Colour of the object's sprite renderer, text or interface image (whichever it has).
    static TweenRef color(Node* o, Color to, float seconds);
    static TweenRef alpha(Node* o, float to, float seconds);
    /// Alpha of the object's outline effect colour.
    static TweenRef outlineAlpha(Node* o, float to, float seconds);
    /// A plain number from `from` to `to`, handed to `onUpdate` every frame; ends with its owner object.
    static TweenRef value(Node* owner, float from, float to, float seconds, std::function<void(float)> onUpdate);

    /// Ends every tween of the object (no completion calls).
    static void cancel(Node* o);
    static void cancel(TweenId id);
    static void pause(TweenId id);
    static void resume(TweenId id);
    static bool busy(Node* o);
    static bool exists(TweenId id);
};

}  // namespace raduga
