// The face's tweens: Tween's starters and TweenRef's settings, on the tween engine of the running game.
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"

namespace raduga {

namespace {
TweenEngine& eng() { return Runtime::current().tweens(); }
// The engine is handed four target numbers whatever the property; starters with fewer fill the
// rest with 0.
TweenRef startT(TweenProp p, Node* o, float a, float b, float c, float d, float s) {
    const float to[4] = {a, b, c, d};
    return TweenRef(eng().start(p, o, to, s));
}
}  // namespace

// The tween is looked up again by id for each setting. Once it is gone the setting is quietly
// ignored, and the chain of calls can still go on.
TweenRef& TweenRef::curve(Ease e) {
    if (auto t = eng().find(id_)) t.hot->ease = e;
    return *this;
}
TweenRef& TweenRef::after(float seconds) {
    if (auto t = eng().find(id_)) t.cold->delay = seconds;
    return *this;
}
TweenRef& TweenRef::pingPong(int cycles) {
    if (auto t = eng().find(id_)) {
        // 0 cycles turns looping off; any other count is handed to the engine as it is.
        t.hot->loop = cycles == 0 ? TweenLoop::None : TweenLoop::PingPong;
        t.hot->cycles = cycles;
    }
    return *this;
}
TweenRef& TweenRef::repeat(int cycles) {
    if (auto t = eng().find(id_)) {
        t.hot->loop = cycles == 0 ? TweenLoop::None : TweenLoop::Restart;
        t.hot->cycles = cycles;
    }
    return *this;
}
TweenRef& TweenRef::then(std::function<void()> fn) {
    if (auto t = eng().find(id_)) t.cold->callsMut().onComplete = std::move(fn);
    return *this;
}
TweenRef& TweenRef::then(Component* owner, std::string method) {
    // The owner's node is stored with the method name, not the owner itself. With a null owner
    // nothing is stored and the tween runs without this call.
    if (auto t = eng().find(id_); t && owner) {
        t.cold->callsMut().methodTarget = owner->node();
        t.cold->callsMut().method = std::move(method);
    }
    return *this;
}
TweenRef& TweenRef::thenDestroy(bool on) {
    if (auto t = eng().find(id_)) t.cold->destroyOnComplete = on;
    return *this;
}
TweenRef& TweenRef::from(Vec3 from) {
    if (auto t = eng().find(id_)) {
        t.cold->hasFrom = true;
        // Start numbers sit in the same slots as the targets, so for a one-number tween such as
        // moveX the start goes in x.
        t.hot->from[0] = from.x;
        t.hot->from[1] = from.y;
        t.hot->from[2] = from.z;
    }
    return *this;
}

TweenRef Tween::move(Node* o, Vec3 to, float s) { return startT(TweenProp::Move, o, to.x, to.y, to.z, 0, s); }
TweenRef Tween::moveInParent(Node* o, Vec3 to, float s) {
    return startT(TweenProp::MoveInParent, o, to.x, to.y, to.z, 0, s);
}
TweenRef Tween::moveX(Node* o, float to, float s) { return startT(TweenProp::MoveX, o, to, 0, 0, 0, s); }
TweenRef Tween::moveY(Node* o, float to, float s) { return startT(TweenProp::MoveY, o, to, 0, 0, 0, s); }
TweenRef Tween::moveInParentX(Node* o, float to, float s) {
    return startT(TweenProp::MoveInParentX, o, to, 0, 0, 0, s);
}
TweenRef Tween::moveInParentY(Node* o, float to, float s) {
    return startT(TweenProp::MoveInParentY, o, to, 0, 0, 0, s);
}
TweenRef Tween::scale(Node* o, Vec3 to, float s) { return startT(TweenProp::Scale, o, to.x, to.y, to.z, 0, s); }
TweenRef Tween::spinTo(Node* o, float to, float s) { return startT(TweenProp::SpinTo, o, to, 0, 0, 0, s); }
TweenRef Tween::orbit(Node* o, Vec3 axis, float degrees, float s) {
    // The axis need not have length 1, because dividing by its length leaves a turn as long as the
    // angle. Axis (0, 0, 2) with 90 degrees is scaled by 90 / 2 = 45 and gives (0, 0, 90). A zero
    // axis has no direction, so the turn goes about z.
    float len = axis.length();
    Vec3 turn = len > 0 ? axis * (degrees / len) : Vec3{0, 0, degrees};
    return startT(TweenProp::Orbit, o, turn.x, turn.y, turn.z, 0, s);
}
TweenRef Tween::color(Node* o, Color to, float s) { return startT(TweenProp::Color, o, to.r, to.g, to.b, to.a, s); }
TweenRef Tween::alpha(Node* o, float to, float s) { return startT(TweenProp::Alpha, o, to, 0, 0, 0, s); }
TweenRef Tween::outlineAlpha(Node* o, float to, float s) { return startT(TweenProp::OutlineAlpha, o, to, 0, 0, 0, s); }
TweenRef Tween::value(Node* owner, float from, float to, float s, std::function<void(float)> onUpdate) {
    TweenRef r = startT(TweenProp::Value, owner, to, 0, 0, 0, s);
    // The start value and the callback are set after the start, through the id. Should no tween be
    // found, onUpdate is dropped and later settings on the returned ref do nothing.
    if (auto t = eng().find(r.id())) {
        t.hot->from[0] = from;
        t.cold->hasFrom = true;
        t.cold->callsMut().onUpdate = std::move(onUpdate);
    }
    return r;
}

// Given a node, this reaches all of its tweens, those started by other scripts included; use the
// id to stop a single one.
void Tween::cancel(Node* o) { eng().cancelAll(o); }
void Tween::cancel(TweenId id) { eng().cancel(id); }
void Tween::pause(TweenId id) { eng().pause(id); }
void Tween::resume(TweenId id) { eng().resume(id); }
bool Tween::busy(Node* o) { return eng().busy(o); }
bool Tween::exists(TweenId id) { return eng().exists(id); }

}  // namespace raduga
