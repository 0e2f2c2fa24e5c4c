/*
 * Moves object properties over time: start() appends a tween to two parallel arrays, and step()
 * takes it through its delay, its legs and its end. Within a step, advance() calls
 * beginAfterDelay() and begin() until the tween has started, then apply() with the eased fraction,
 * or finish() for the end value and the completion calls. Cancelling or finishing only sets a dead
 * flag; the sweep closing step() removes the entry, so indices and references hold while callbacks
 * run. Both tables stay in start order with rising ids, which the binary searches rely on.
 * byObject_ lists each object's ids for lookups by object.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/ui/Ui.h"

namespace raduga {

// With 4-byte floats and ints, from and to take 32 bytes, the four number fields 16 and the six
// one-byte fields 6, which leaves 10 for the target handle and padding. A new field that the step
// does not need each frame belongs in TweenCold.
static_assert(sizeof(TweenHot) <= 64, "the step reads one cache line per tween");

namespace {

// The first renderer found wins, in the order sprite, text, image, so an object with both a sprite
// and a text fades only its sprite. The pointer leads into the component itself, and null means
// there is no colour to fade.
Color* colorOf(Node& o) {
    if (auto* s = o.get<SpriteView>()) return &s->color;
    if (auto* t = o.get<Text>()) return &t->color;
    if (auto* i = o.get<Image>()) return &i->color;
    return nullptr;
}

// What ObjRef::get does, inlined: the step resolves a handle for every tween it moves.
Node* live(ObjRef r) {
    World* w = World::current();
    return (r.gen == 0 || !w) ? nullptr : w->resolve(r);
}

}  // namespace

const char* tweenPropName(TweenProp p) {
    switch (p) {
        case TweenProp::Move:
            return "move";
        case TweenProp::MoveInParent:
            return "moveInParent";
        case TweenProp::MoveX:
            return "moveX";
        case TweenProp::MoveY:
            return "moveY";
        case TweenProp::MoveInParentX:
            return "moveInParentX";
        case TweenProp::MoveInParentY:
            return "moveInParentY";
        case TweenProp::Scale:
            return "scale";
        case TweenProp::SpinTo:
            return "spinTo";
        case TweenProp::Orbit:
            return "orbit";
        case TweenProp::Color:
            return "color";
        case TweenProp::Alpha:
            return "alpha";
        case TweenProp::OutlineAlpha:
            return "outlineAlpha";
        case TweenProp::Value:
            return "value";
    }
    return "?";
}

TweenEngine::TweenEngine(const std::uint64_t& frameCount) : frameCount_(frameCount) {}
TweenEngine::~TweenEngine() = default;

// Only records the request: the start value is read later, in begin(), so a delayed tween picks up
// changes made to the object meanwhile. A null object gives an empty id. The hot and cold entries
// must be added together, because the same index has to mean the same tween in both arrays.
TweenId TweenEngine::start(TweenProp prop, Node* obj, const float (&to)[4], float seconds) {
    if (!obj) return {};
    Table& dst = stepping_ ? pending_ : active_;
    TweenHot& h = dst.hot.emplace_back();
    TweenCold& c = dst.cold.emplace_back();
    // Numbering starts at 1, which leaves the zero id to mean no tween in find().
    c.id = TweenId(next_++);
    c.createdFrame = frameCount_;
    h.prop = prop;
    h.target = obj;
    std::copy(std::begin(to), std::end(to), h.to);
    h.duration = seconds;
    byObject_[keyOf(h.target)].push_back(c.id);
    return c.id;
}

TweenParts TweenEngine::findIn(Table& t, TweenId id) {
    // Ids rise in start order and both tables keep that order.
    auto it =
        std::lower_bound(t.cold.begin(), t.cold.end(), id, [](const TweenCold& c, TweenId x) { return c.id < x; });
    if (it == t.cold.end() || it->id != id) return {};
    TweenHot& h = t.hot[static_cast<std::size_t>(it - t.cold.begin())];
    // A dead tween, or one whose object is gone, stays in the table until the sweep but already
    // reads as ended here. Callers of find() therefore need no check of their own.
    if (h.dead || !live(h.target)) return {};
    return {&h, &*it};
}

TweenParts TweenEngine::find(TweenId id) {
    if (!id) return {};
    if (TweenParts p = findIn(active_, id)) return p;
    return findIn(pending_, id);
}

void TweenEngine::cancel(TweenId id) {
    if (TweenParts p = find(id)) p.hot->dead = true;
}

void TweenEngine::cancelAll(const Node* obj) {
    if (!obj) return;
    auto it = byObject_.find(keyOf(obj));
    if (it == byObject_.end()) return;
    // Marking leaves the id list itself untouched, so it can be walked here; unlink() takes the
    // ids out during the next sweep.
    for (TweenId id : it->second)
        if (TweenParts p = find(id)) p.hot->dead = true;
}

void TweenEngine::unlink(ObjRef target, TweenId id) {
    auto it = byObject_.find(keyOf(target));
    // A missing list is normal: onObjectDestroyed() drops it whole before the sweep reaches that
    // object's tweens.
    if (it == byObject_.end()) return;
    auto& ids = it->second;
    if (auto pos = std::find(ids.begin(), ids.end(), id); pos != ids.end()) {
        *pos = ids.back();
        ids.pop_back();
    }
    if (ids.empty()) byObject_.erase(it);
}

// Works before the tween has started too: step() skips advance() for a paused tween, so neither
// its delay nor its leg time runs on, and resume() continues from the same point.
void TweenEngine::pause(TweenId id) {
    if (TweenParts p = find(id)) p.hot->paused = true;
}

void TweenEngine::resume(TweenId id) {
    if (TweenParts p = find(id)) p.hot->paused = false;
}

bool TweenEngine::busy(const Node* obj) const {
    if (!obj) return false;
    auto it = byObject_.find(keyOf(obj));
    if (it == byObject_.end()) return false;
    auto* self = const_cast<TweenEngine*>(this);  // find() only looks
    // The list may still hold ids that finished or were cancelled since the last sweep, so a
    // non-empty list alone does not mean busy.
    for (TweenId id : it->second)
        if (self->find(id)) return true;
    return false;
}

bool TweenEngine::scaleTarget(const Node* obj, Vec3& out) const {
    if (!obj) return false;
    auto it = byObject_.find(keyOf(obj));
    if (it == byObject_.end()) return false;
    auto* self = const_cast<TweenEngine*>(this);  // find() only looks
    for (auto id = it->second.rbegin(); id != it->second.rend(); ++id) {
        TweenParts p = self->find(*id);
        if (!p || p.hot->prop != TweenProp::Scale) continue;
        const TweenHot& h = *p.hot;
        // A ping-pong rests at its start value, which is known once begin() has read it or when
        // one was given beforehand. Other loops rest on the target.
        if (h.loop == TweenLoop::PingPong) {
            if (!h.started && !p.cold->hasFrom) return false;  // where it starts is not known yet
            out = {h.from[0], h.from[1], h.from[2]};
        } else {
            out = {h.to[0], h.to[1], h.to[2]};
        }
        return true;
    }
    return false;
}

std::size_t TweenEngine::count() const {
    std::size_t n = 0;
    for (auto* t : {&active_, &pending_})
        for (auto& h : t->hot) n += (h.dead || !live(h.target)) ? 0 : 1;
    return n;
}

// Both tables get the room, since tweens started from a callback collect in pending_ before they
// join active_.
void TweenEngine::reserve(std::size_t n) {
    for (auto* t : {&active_, &pending_}) {
        t->hot.reserve(n);
        t->cold.reserve(n);
    }
}

void TweenEngine::onObjectDestroyed(Node& obj) {
    // Its tweens read as ended from now on, as its handle reads empty; the step marks and sweeps
    // them. Nothing is searched here, so destroying many tweened objects costs a lookup each.
    byObject_.erase(keyOf(&obj));
}

void TweenEngine::clear() {
    if (stepping_) {  // called from a completion call: the tables are being walked
        // Marking keeps every entry in place for the loop in step(), whose sweep then drops them
        // from both tables. A tween started after this call, in the same step, is not marked and
        // lives on.
        for (auto* t : {&active_, &pending_})
            for (auto& h : t->hot) h.dead = true;
        return;
    }
    active_.clear();
    pending_.clear();
    byObject_.clear();
}

void TweenEngine::step(float dt) {
    const std::uint64_t frame = frameCount_;
    // Tweens started this frame sit at the end (start order) and wait for the next one.
    auto fresh = std::partition_point(active_.cold.begin(), active_.cold.end(),
                                      [&](const TweenCold& c) { return c.createdFrame != frame; });
    // With five tweens of which the last two were started this frame, n is 3 and indices 3 and 4
    // stay still.
    const std::size_t n = static_cast<std::size_t>(fresh - active_.cold.begin());
    // From here on start() appends to pending_, so active_ cannot reallocate under the references
    // that advance() and finish() hold while a callback starts new tweens.
    stepping_ = true;
    for (std::size_t i = 0; i < n; ++i) {
        TweenHot& h = active_.hot[i];
        if (h.dead) continue;
        if (h.paused) {
            if (!live(h.target)) h.dead = true;  // a paused tween of a destroyed object goes too
            continue;
        }
        advance(i, dt);
    }
    stepping_ = false;
    // Closes the gaps while keeping the order: with index 1 of four dead, 2 moves to 1, 3 moves to
    // 2 and the arrays shrink to three. Swapping in the last entry instead would break the id
    // order that findIn() searches by.
    std::size_t out = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        if (active_.hot[i].dead) {
            unlink(active_.hot[i].target, active_.cold[i].id);
            continue;
        }
        if (out != i) {
            active_.hot[out] = active_.hot[i];
            active_.cold[out] = std::move(active_.cold[i]);
        }
        ++out;
    }
    active_.hot.resize(out);
    active_.cold.resize(out);
    // Pending ids were handed out after every id in active_, so appending them keeps the ids
    // rising. They carry this frame's number and so first move in a later frame.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_.hot[i].dead) {
            unlink(pending_.hot[i].target, pending_.cold[i].id);
            continue;
        }
        active_.hot.push_back(pending_.hot[i]);
        active_.cold.push_back(std::move(pending_.cold[i]));
    }
    pending_.clear();
}

bool TweenEngine::beginAfterDelay(std::size_t i, Node& o, float& dt) {
    TweenHot& h = active_.hot[i];
    TweenCold& c = active_.cold[i];
    c.waited += dt;
    // The small tolerance keeps rounding in the summed frame times from holding the tween back one
    // more frame.
    if (c.waited + 1e-5f < c.delay) return false;
    // With a delay of 0.1 and frames of 0.04, waited reaches 0.12 on the third frame and dt
    // becomes 0.02. The caller's dt is changed through the reference, so advance() adds only that
    // remainder to the leg.
    dt = c.waited - c.delay;  // what is left of this frame moves the tween
    begin(h, c, o);
    return !h.dead;
}

void TweenEngine::advance(std::size_t i, float dt) {
    TweenHot& e = active_.hot[i];
    Node* o = live(e.target);
    if (!o) {  // the object went without telling us: stop quietly
        e.dead = true;
        return;
    }
    if (!e.started && !beginAfterDelay(i, *o, dt)) return;
    // The division by duration below needs a positive value. Such a tween goes straight to its end
    // value, even when it was set to loop endlessly.
    if (e.duration <= 0) {
        finish(e, i, *o);
        return;
    }
    e.legTime += dt;
    // A leg is one pass in one direction: three ping-pong cycles make 6 legs, three restarts make
    // 3. A negative cycle count gives a negative number here, which is why endless is tested first
    // in the loop.
    int legs = e.loop == TweenLoop::PingPong ? 2 * e.cycles : e.loop == TweenLoop::Restart ? e.cycles : 1;
    bool endless = e.loop != TweenLoop::None && e.cycles < 0;
    while (e.legTime + 1e-5f >= e.duration) {
        if (!endless && e.legsDone + 1 >= legs) {
            finish(e, i, *o);
            return;
        }
        // The time beyond the leg carries over, so loops do not drift with the frame length. The
        // tolerance can let a leg end slightly early, and max() then stops the time from going
        // below zero.
        e.legTime = std::max(0.f, e.legTime - e.duration);
        ++e.legsDone;
    }
    // For a ping-pong of duration 0.5 at legTime 0.6, the loop leaves 0.1 and one finished leg; t
    // is 0.2 and the way back evaluates the curve at 0.8.
    float t = e.legTime / e.duration;
    bool back = e.loop == TweenLoop::PingPong && (e.legsDone % 2) == 1;
    apply(e, i, *o, ease(e.ease, back ? 1 - t : t));
}

// Runs once per tween, guarded by started, and fills from out of the object's current state.
// Single-number properties go through f and vectors through v.
void TweenEngine::begin(TweenHot& e, TweenCold& c, Node& o) {
    e.started = true;
    Transform& tr = o.transform();
    Vec3 v{};
    float f = 0;
    switch (e.prop) {
        case TweenProp::Move:
            v = tr.position();
            break;
        case TweenProp::MoveInParent:
            v = tr.localPosition();
            break;
        case TweenProp::MoveX:
            f = tr.position().x;
            break;
        case TweenProp::MoveY:
            f = tr.position().y;
            break;
        case TweenProp::MoveInParentX:
            f = tr.localPosition().x;
            break;
        case TweenProp::MoveInParentY:
            f = tr.localPosition().y;
            break;
        case TweenProp::Scale:
            v = tr.localScale();
            break;
        case TweenProp::SpinTo:
            f = tr.localRotationZ();
            break;
        case TweenProp::Orbit:
            v = tr.localEuler();
            break;
        case TweenProp::Color:
        case TweenProp::Alpha:
            // Looked up once and kept for apply(). If the object has no such component the pointer
            // stays null, and the tween still runs its time and completes without writing a
            // colour.
            c.color = colorOf(o);
            if (c.color) f = c.color->a;
            break;
        case TweenProp::OutlineAlpha:
            if (auto* ol = o.get<Outline>()) c.color = &ol->color;
            if (c.color) f = c.color->a;
            break;
        case TweenProp::Value:
            break;
    }
    // A start value given beforehand is kept. A Value tween has no property to read, so its from
    // is left as it is.
    if (!c.hasFrom) {
        if (e.prop == TweenProp::Color) {
            if (c.color) {
                e.from[0] = c.color->r;
                e.from[1] = c.color->g;
                e.from[2] = c.color->b;
                e.from[3] = c.color->a;
            }
        } else if (e.prop != TweenProp::Value) {
            e.from[0] = f;
            if (e.prop == TweenProp::Move || e.prop == TweenProp::MoveInParent || e.prop == TweenProp::Scale ||
                e.prop == TweenProp::Orbit) {
                e.from[0] = v.x;
                e.from[1] = v.y;
                e.from[2] = v.z;
            }
        }
    } else if (e.prop == TweenProp::Color && c.color) {
        e.from[3] = c.color->a;  // from gives the colour; its alpha stays as it was
    }
    // Starting at z 30 with a turn of 90, to becomes 120. A second pass through here would add the
    // start again, so this must stay behind the started flag.
    if (e.prop == TweenProp::Orbit)  // to holds the turn; the target is relative to the start
        for (int i = 0; i < 3; ++i) e.to[i] += e.from[i];
    if (tracing()) trace("tween", &o, {{"phase", "start"}, {"prop", tweenPropName(e.prop)}, {"id", c.id.value()}});
}

void TweenEngine::apply(TweenHot& e, std::size_t at, Node& o, float p) {
    Transform& tr = o.transform();
    // p is not clamped, so a curve that leaves [0, 1] overshoots: from 2 to 10, p = 0.25 gives 4
    // and p = 1.1 gives 10.8.
    auto lv = [&](int i) { return e.from[i] + (e.to[i] - e.from[i]) * p; };
    switch (e.prop) {
        case TweenProp::Move:
            tr.setPosition({lv(0), lv(1), lv(2)});
            break;
        case TweenProp::MoveInParent:
            tr.setLocalPosition({lv(0), lv(1), lv(2)});
            break;
        // The current position is read back and only one axis replaced, so a tween of y or a
        // script can move the other axes at the same time.
        case TweenProp::MoveX: {
            Vec3 q = tr.position();
            q.x = lv(0);
            tr.setPosition(q);
            break;
        }
        case TweenProp::MoveY: {
            Vec3 q = tr.position();
            q.y = lv(0);
            tr.setPosition(q);
            break;
        }
        case TweenProp::MoveInParentX: {
            Vec3 q = tr.localPosition();
            q.x = lv(0);
            tr.setLocalPosition(q);
            break;
        }
        case TweenProp::MoveInParentY: {
            Vec3 q = tr.localPosition();
            q.y = lv(0);
            tr.setLocalPosition(q);
            break;
        }
        case TweenProp::Scale:
            tr.setLocalScale({lv(0), lv(1), lv(2)});
            break;
        case TweenProp::SpinTo:
            tr.setLocalRotationZ(lv(0));
            break;
        case TweenProp::Orbit:
            tr.setLocalEuler({lv(0), lv(1), lv(2)});
            break;
        case TweenProp::Color:
            if (Color* c = active_.cold[at].color) *c = {lv(0), lv(1), lv(2), lv(3)};
            break;
        case TweenProp::Alpha:
        case TweenProp::OutlineAlpha:
            if (Color* c = active_.cold[at].color) c->a = lv(0);
            break;
        case TweenProp::Value:
            // This runs caller code that may cancel the tween or destroy the object. Neither frees
            // the callable while it runs, because the entry stays until the sweep.
            if (auto& calls = active_.cold[at].calls; calls && calls->onUpdate) calls->onUpdate(lv(0));
            break;
    }
}

void TweenEngine::finish(TweenHot& e, std::size_t i, Node& o) {
    // Taken before apply(), since the reference o may no longer be usable after an update
    // callback; from there on the object is reached through this handle.
    ObjRef self = &o;
    // Ping-pong ends where it began; the others on the target.
    apply(e, i, o, e.loop == TweenLoop::PingPong ? 0.f : 1.f);
    // Set before the completion calls, so that busy() and find() called from them already see this
    // tween as ended.
    e.dead = true;
    Node* alive = self.get();  // a value tween's last update may have destroyed it at once
    if (!alive) return;        // then it stops quietly, like any tween of a destroyed object
    TweenCold& c = active_.cold[i];
    if (tracing())
        trace("tween", alive, {{"phase", "complete"}, {"prop", tweenPropName(e.prop)}, {"id", c.id.value()}});
    bool destroyAfter = c.destroyOnComplete;
    if (c.calls) {
        // Moved out first: the call may start or cancel tweens.
        auto fn = std::move(c.calls->onComplete);
        ObjRef mt = c.calls->methodTarget;
        std::string method = std::move(c.calls->method);
        if (fn) fn();
        if (!method.empty())
            if (Node* m = mt.get()) m->callScripts(method);
    }
    // Looked up again because the completion calls may have destroyed the object themselves.
    // Destroying comes last so that those calls still find it.
    if (destroyAfter)
        if (Node* g = self.get()) g->world().destroy(g);
}

}  // namespace raduga
