/*
 * Plays a controller's states on a node: each advance takes at most one transition for a waiting
 * trigger, moves the state's time, writes the curve values to their target nodes and calls the
 * scripts for the events passed. States change through enter(), which poses the node at time 0 and
 * bumps generation_. fireEvents compares that number after each call, so a handler that switches
 * state stops the remaining work of the old one. startPending_ carries the time-0 events of a
 * state entered by play() or a transition until advance fires them.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Node.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/script/TypeBuilder.h"
#include "platform/ui/Ui.h"

namespace raduga {

namespace {

// Slack in seconds for summed frame times: three steps of 0.1 may land just short of 0.3, and a
// key or event there must still count as reached.
constexpr float kEps = 1e-5f;

void applyKey(Node& o, const AnimCurve& c, const AnimKey& k) {
    Transform& tr = o.transform();
    switch (c.prop) {
        case AnimProp::Position: {
            Vec3 p = tr.localPosition();
            p.x = k.v[0];
            p.y = k.v[1];
            if (c.dims == 3) p.z = k.v[2];
            tr.setLocalPosition(p);
            break;
        }
        case AnimProp::Scale: {
            Vec3 s = tr.localScale();
            s.x = k.v[0];
            s.y = k.v[1];
            if (c.dims == 3) s.z = k.v[2];
            tr.setLocalScale(s);
            break;
        }
        case AnimProp::Rotation:
            tr.setLocalRotationZ(k.v[0]);
            break;
        case AnimProp::Color:
        case AnimProp::Alpha: {
            Color* col = nullptr;
            if (auto* s = o.get<SpriteView>())
                col = &s->color;
            else if (auto* t = o.get<Text>())
                col = &t->color;
            else if (auto* i = o.get<Image>())
                col = &i->color;
            if (!col) break;
            if (c.prop == AnimProp::Alpha)
                col->a = k.v[0];
            else
                *col = {k.v[0], k.v[1], k.v[2], k.v[3]};
            break;
        }
        case AnimProp::Sprite:
            if (auto* s = o.get<SpriteView>())
                s->sprite = k.sprite;
            else if (auto* i = o.get<Image>())
                i->sprite = k.sprite;
            break;
        case AnimProp::Active:
            if (o.liveSelf() != k.on) o.setLive(k.on);
            break;
    }
}

}  // namespace

void Animator::fire(std::string_view name) {
    if (tracing()) trace("trigger", node(), {{"name", std::string(name)}});
    // A trigger is held at most once, so firing it twice before a step gives one transition, not
    // two.
    if (!triggerWaiting(name)) triggers_.emplace_back(name);
}

void Animator::clearTrigger(std::string_view name) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), name), triggers_.end());
}

bool Animator::triggerWaiting(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::play(std::string_view state) {
    if (!controller || !controller->state(state)) return;
    // Marks the controller as entered; otherwise the next advance would enter the default state
    // over the one chosen here.
    entered_ = true;
    enteredWith_ = controller;
    enter(state);
}

void Animator::enter(std::string_view state) {
    state_ = std::string(state);
    stateTime_ = 0;
    startPending_ = true;
    ++generation_;
    sample();
}

void Animator::sample() {
    const AnimState* st = controller ? controller->state(state_) : nullptr;
    const AnimClip* clip = st ? controller->clipOf(*st) : nullptr;
    if (!clip) return;
    float t = std::min(stateTime_, clip->length);
    for (const auto& c : clip->curves) {
        // Looked up each time: children come and go, and handles must not outlive them.
        Node* target = c.path.empty() ? node() : node()->find(c.path);
        // A key lands on the frame whose time reaches it, float noise notwithstanding.
        if (target) applyKey(*target, c, c.sample(t + kEps));
    }
}

bool Animator::fireEvents(float from, float to) {
    const AnimState* st = controller->state(state_);
    const AnimClip* clip = st ? controller->clipOf(*st) : nullptr;
    if (!clip) return true;
    // Turns empty when a handler destroys the object. It has to be tested before generation_ and
    // isLive(), which read this animator and would be gone with it.
    ObjRef self = node();
    unsigned gen = generation_;
    for (const auto& ev : clip->events) {
        // The window is open at its start and closed at its end: an event at 0.3 fires on the step
        // from 0.28 to 0.30 and not again on the step from 0.30 to 0.32.
        bool due = (from < 0 ? ev.time >= -kEps : ev.time > from + kEps) && ev.time <= to + kEps;
        if (!due) continue;
        if (ev.objectPath.empty())
            self->callScripts(ev.method, ev.arg);
        else  // a child that is gone hands over an empty reference
            self->callScripts(ev.method, Arg(ObjRef(self->find(ev.objectPath))));
        // The handler may have destroyed the object at once, switched state or switched us off.
        if (!self || gen != generation_ || !isLive()) return false;
    }
    return true;
}

void Animator::advance(float dt) {
    if (!controller) return;
    if (!entered_ || enteredWith_ != controller) {
        entered_ = true;
        enteredWith_ = controller;
        enter(controller->defaultState);
    }
    for (const auto& tr : controller->transitions) {
        if ((tr.from != "*" && tr.from != state_) || !triggerWaiting(tr.trigger)) continue;
        clearTrigger(tr.trigger);
        enter(tr.to);
        break;
    }
    if (startPending_) {
        // Cleared before firing: a handler that calls play() sets it again, and that must last
        // until the next step.
        startPending_ = false;
        fireEvents(-1, 0);
        return;  // time runs from the next frame
    }
    const AnimState* st = controller->state(state_);
    const AnimClip* clip = st ? controller->clipOf(*st) : nullptr;
    if (!clip) return;
    float prev = stateTime_;
    stateTime_ += dt * speed * st->speed;
    if (clip->loop && clip->length > 0) {
        // A speed set by a script is not checked like a scene's: past a few laps in one frame only
        // the phase matters.
        if (!std::isfinite(stateTime_)) stateTime_ = 0;
        if (stateTime_ > 8 * clip->length) stateTime_ = std::fmod(stateTime_, clip->length);
        // With length 0.5, a step from 0.45 to 0.55 fires the events up to 0.5, wraps to 0.05,
        // then fires those from 0 to 0.05.
        while (stateTime_ + kEps >= clip->length) {
            // After false, stateTime_ may already belong to a newly entered state, so taking a lap
            // off it here would spoil that state's start.
            if (!fireEvents(prev, clip->length)) return;
            stateTime_ -= clip->length;
            prev = -1;  // the new lap starts with its time-0 events
        }
        if (!fireEvents(prev, stateTime_)) return;
        sample();
        return;
    }
    bool ended = stateTime_ + kEps >= clip->length;
    // Pinned to the length, so later steps have an empty event window and the last pose holds
    // without firing the end events again.
    if (ended) stateTime_ = clip->length;
    sample();
    if (!fireEvents(prev, stateTime_)) return;
    if (ended && !st->next.empty()) {
        enter(st->next);
        // The time-0 events fire right below, in the same step; left set, the flag would fire them
        // again next step and hold the time back by a frame.
        startPending_ = false;
        fireEvents(-1, 0);
    }
}

void Animator::onEffectiveEnableChanged(bool nowOn) {
    node()->world().host().animation().switched(*this, nowOn);
    // The first switch-on is the object waking, not news worth a trace line.
    if (everOn_ && tracing() && !node()->destroyPending()) trace("animator", node(), {{"enabled", nowOn}});
    if (nowOn) everOn_ = true;
}

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller);
    t.field("speed", &Animator::speed).range(0, 20);
}

}  // namespace raduga
