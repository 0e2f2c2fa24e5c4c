#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/ui/Ui.h"

namespace raduga {

namespace {

Color* colorOf(GameObject& o) {
    if (auto* s = o.get<SpriteRenderer>()) return &s->color;
    if (auto* t = o.get<Text>()) return &t->color;
    if (auto* i = o.get<Image>()) return &i->color;
    return nullptr;
}

TweenEntry* findIn(std::vector<TweenEntry>& v, TweenId id) {
    // Ids rise in start order and both arrays keep that order.
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const TweenEntry& e, TweenId x) { return e.id < x; });
    return (it != v.end() && it->id == id && !it->dead) ? &*it : nullptr;
}

}  // namespace

const char* tweenPropName(TweenProp p) {
    switch (p) {
        case TweenProp::Move:
            return "move";
        case TweenProp::MoveLocal:
            return "moveLocal";
        case TweenProp::MoveX:
            return "moveX";
        case TweenProp::MoveY:
            return "moveY";
        case TweenProp::MoveLocalX:
            return "moveLocalX";
        case TweenProp::MoveLocalY:
            return "moveLocalY";
        case TweenProp::Scale:
            return "scale";
        case TweenProp::RotateZ:
            return "rotateZ";
        case TweenProp::RotateAround:
            return "rotateAround";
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

TweenId TweenEngine::start(TweenProp prop, GameObject* obj, const float (&to)[4], float seconds) {
    if (!obj) return 0;
    auto& dst = stepping_ ? pending_ : active_;
    TweenEntry& e = dst.emplace_back();
    e.id = next_++;
    e.prop = prop;
    e.target = obj;
    std::copy(std::begin(to), std::end(to), e.to);
    e.duration = seconds;
    e.createdFrame = frameCount_;
    byObject_[keyOf(e.target)].push_back(e.id);
    return e.id;
}

TweenEntry* TweenEngine::find(TweenId id) {
    if (id == 0) return nullptr;
    if (TweenEntry* e = findIn(active_, id)) return e;
    return findIn(pending_, id);
}

void TweenEngine::cancel(TweenId id) {
    if (TweenEntry* e = find(id)) e->dead = true;
}

void TweenEngine::cancelAll(const GameObject* obj) {
    if (!obj) return;
    auto it = byObject_.find(keyOf(obj));
    if (it == byObject_.end()) return;
    for (TweenId id : it->second)
        if (TweenEntry* e = find(id)) e->dead = true;
}

void TweenEngine::unlink(const TweenEntry& e) {
    auto it = byObject_.find(keyOf(e.target));
    if (it == byObject_.end()) return;
    auto& ids = it->second;
    if (auto pos = std::find(ids.begin(), ids.end(), e.id); pos != ids.end()) {
        *pos = ids.back();
        ids.pop_back();
    }
    if (ids.empty()) byObject_.erase(it);
}

void TweenEngine::pause(TweenId id) {
    if (TweenEntry* e = find(id)) e->paused = true;
}

void TweenEngine::resume(TweenId id) {
    if (TweenEntry* e = find(id)) e->paused = false;
}

bool TweenEngine::isTweening(const GameObject* obj) const {
    if (!obj) return false;
    auto it = byObject_.find(keyOf(obj));
    if (it == byObject_.end()) return false;
    auto* self = const_cast<TweenEngine*>(this);  // find() only looks
    for (TweenId id : it->second)
        if (self->find(id)) return true;
    return false;
}

std::size_t TweenEngine::count() const {
    std::size_t n = 0;
    for (auto* v : {&active_, &pending_})
        for (auto& e : *v) n += e.dead ? 0 : 1;
    return n;
}

void TweenEngine::reserve(std::size_t n) {
    active_.reserve(n);
    pending_.reserve(n);
}

void TweenEngine::onObjectDestroyed(GameObject& obj) {
    cancelAll(&obj);
    byObject_.erase(keyOf(&obj));  // its dead entries are swept at the next step
}

void TweenEngine::clear() {
    if (stepping_) {  // called from a completion call: the arrays are being walked
        for (auto* v : {&active_, &pending_})
            for (auto& e : *v) e.dead = true;
        return;
    }
    active_.clear();
    pending_.clear();
    byObject_.clear();
}

void TweenEngine::step(float dt) {
    std::uint64_t frame = frameCount_;
    stepping_ = true;
    for (auto& e : active_) {
        if (e.dead || e.paused || e.createdFrame == frame) continue;
        advance(e, dt);
    }
    stepping_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        if (active_[i].dead) {
            unlink(active_[i]);
            continue;
        }
        if (out != i) active_[out] = std::move(active_[i]);
        ++out;
    }
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(out), active_.end());
    for (auto& e : pending_) {
        if (e.dead)
            unlink(e);
        else
            active_.push_back(std::move(e));
    }
    pending_.clear();
}

void TweenEngine::advance(TweenEntry& e, float dt) {
    GameObject* o = e.target.get();
    if (!o) {  // the object went without telling us: stop quietly
        e.dead = true;
        return;
    }
    if (!e.started) {
        e.waited += dt;
        if (e.waited + 1e-5f < e.delay) return;
        dt = e.waited - e.delay;  // what is left of this frame moves the tween
        begin(e, *o);
        if (e.dead) return;
    }
    if (e.duration <= 0) {
        finish(e, *o);
        return;
    }
    e.legTime += dt;
    int legs = e.loop == TweenLoop::PingPong ? 2 * e.cycles : e.loop == TweenLoop::Restart ? e.cycles : 1;
    bool endless = e.loop != TweenLoop::None && e.cycles < 0;
    while (e.legTime + 1e-5f >= e.duration) {
        if (!endless && e.legsDone + 1 >= legs) {
            finish(e, *o);
            return;
        }
        e.legTime = std::max(0.f, e.legTime - e.duration);
        ++e.legsDone;
    }
    float t = e.legTime / e.duration;
    bool back = e.loop == TweenLoop::PingPong && (e.legsDone % 2) == 1;
    apply(e, *o, ease(e.ease, back ? 1 - t : t));
}

void TweenEngine::begin(TweenEntry& e, GameObject& o) {
    e.started = true;
    Transform& tr = o.transform();
    Vec3 v{};
    float f = 0;
    switch (e.prop) {
        case TweenProp::Move:
            v = tr.position();
            break;
        case TweenProp::MoveLocal:
            v = tr.localPosition();
            break;
        case TweenProp::MoveX:
            f = tr.position().x;
            break;
        case TweenProp::MoveY:
            f = tr.position().y;
            break;
        case TweenProp::MoveLocalX:
            f = tr.localPosition().x;
            break;
        case TweenProp::MoveLocalY:
            f = tr.localPosition().y;
            break;
        case TweenProp::Scale:
            v = tr.localScale();
            break;
        case TweenProp::RotateZ:
            f = tr.localRotationZ();
            break;
        case TweenProp::RotateAround:
            v = tr.localEuler();
            break;
        case TweenProp::Color:
        case TweenProp::Alpha:
            e.color = colorOf(o);
            if (e.color) f = e.color->a;
            break;
        case TweenProp::OutlineAlpha:
            if (auto* ol = o.get<Outline>()) e.color = &ol->color;
            if (e.color) f = e.color->a;
            break;
        case TweenProp::Value:
            break;
    }
    if (!e.hasFrom) {
        if (e.prop == TweenProp::Color) {
            if (e.color) {
                e.from[0] = e.color->r;
                e.from[1] = e.color->g;
                e.from[2] = e.color->b;
                e.from[3] = e.color->a;
            }
        } else if (e.prop != TweenProp::Value) {
            e.from[0] = f;
            if (e.prop == TweenProp::Move || e.prop == TweenProp::MoveLocal || e.prop == TweenProp::Scale ||
                e.prop == TweenProp::RotateAround) {
                e.from[0] = v.x;
                e.from[1] = v.y;
                e.from[2] = v.z;
            }
        }
    } else if (e.prop == TweenProp::Color && e.color) {
        e.from[3] = e.color->a;  // setFrom gives the colour; its alpha stays as it was
    }
    if (e.prop == TweenProp::RotateAround)  // to holds the turn; the target is relative to the start
        for (int i = 0; i < 3; ++i) e.to[i] += e.from[i];
    if (tracing()) trace("tween", &o, {{"phase", "start"}, {"prop", tweenPropName(e.prop)}, {"id", e.id}});
}

void TweenEngine::apply(TweenEntry& e, GameObject& o, float p) {
    Transform& tr = o.transform();
    auto lv = [&](int i) { return e.from[i] + (e.to[i] - e.from[i]) * p; };
    switch (e.prop) {
        case TweenProp::Move:
            tr.setPosition({lv(0), lv(1), lv(2)});
            break;
        case TweenProp::MoveLocal:
            tr.setLocalPosition({lv(0), lv(1), lv(2)});
            break;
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
        case TweenProp::MoveLocalX: {
            Vec3 q = tr.localPosition();
            q.x = lv(0);
            tr.setLocalPosition(q);
            break;
        }
        case TweenProp::MoveLocalY: {
            Vec3 q = tr.localPosition();
            q.y = lv(0);
            tr.setLocalPosition(q);
            break;
        }
        case TweenProp::Scale:
            tr.setLocalScale({lv(0), lv(1), lv(2)});
            break;
        case TweenProp::RotateZ:
            tr.setLocalRotationZ(lv(0));
            break;
        case TweenProp::RotateAround:
            tr.setLocalEuler({lv(0), lv(1), lv(2)});
            break;
        case TweenProp::Color:
            if (e.color) *e.color = {lv(0), lv(1), lv(2), lv(3)};
            break;
        case TweenProp::Alpha:
        case TweenProp::OutlineAlpha:
            if (e.color) e.color->a = lv(0);
            break;
        case TweenProp::Value:
            if (e.calls && e.calls->onUpdate) e.calls->onUpdate(lv(0));
            break;
    }
}

void TweenEngine::finish(TweenEntry& e, GameObject& o) {
    ObjRef self = &o;
    // Ping-pong ends where it began; the others on the target.
    apply(e, o, e.loop == TweenLoop::PingPong ? 0.f : 1.f);
    e.dead = true;
    GameObject* alive = self.get();  // a value tween's last update may have destroyed it at once
    if (!alive) return;              // then it stops quietly, like any tween of a destroyed object
    if (tracing()) trace("tween", alive, {{"phase", "complete"}, {"prop", tweenPropName(e.prop)}, {"id", e.id}});
    if (e.calls) {
        // Moved out first: the call may start or cancel tweens.
        auto fn = std::move(e.calls->onComplete);
        ObjRef mt = e.calls->methodTarget;
        std::string method = std::move(e.calls->method);
        if (fn) fn();
        if (!method.empty())
            if (GameObject* m = mt.get()) m->sendMessage(method);
    }
    if (e.destroyOnComplete)
        if (GameObject* g = self.get()) g->world().destroy(g);
}

}  // namespace raduga
