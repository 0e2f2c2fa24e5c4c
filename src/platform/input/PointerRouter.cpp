#include "platform/input/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/script/Script.h"
#include "platform/ui/Ui.h"

namespace raduga {

namespace {
bool alive(const Node* o) { return o && !o->destroyPending(); }

bool within(const Node* o, const Node* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

/// What a carried piece shows of being picked up: where it stands and how it is drawn.
struct Looks {
    Vec3 pos;
    float rot;
    std::vector<int> orders;
    bool operator==(const Looks&) const = default;
};

Looks looksOf(Node& o) {
    Looks l{o.transform().position(), o.transform().rotationZ(), {}};
    for (SpriteView* r : o.getAllBelow<SpriteView>(true)) l.orders.push_back(r->drawOrder);
    for (DrawGroup* g : o.getAllBelow<DrawGroup>(true)) l.orders.push_back(g->drawOrder);
    return l;
}

/// Enabled cameras on active objects, highest depth first (the one drawn last sees the press first).
std::vector<Camera*> cameras(World& w) {
    std::vector<Camera*> out;
    w.forEach([&](Node& o) {
        if (!o.liveInTree() || o.destroyPending()) return;
        for (Camera* c : o.getAll<Camera>())
            if (c->enabled()) out.push_back(c);
    });
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    return out;
}
}  // namespace

PointerRouter::PointerRouter(World& world, PhysicsWorld& physics)
    : world_(world), physics_(physics), fallbackCamera_(std::make_unique<Camera>(&world)) {}
PointerRouter::~PointerRouter() = default;

void PointerRouter::setDpi(float dpi) { dpi_ = std::isfinite(dpi) && dpi >= 40 && dpi <= 2000 ? dpi : kDefaultDpi; }

float PointerRouter::dragThreshold() const { return kDragMillimetres * dpi_ / 25.4f; }

bool PointerRouter::dragging() const { return dragObject() != nullptr; }

Node* PointerRouter::dragObject() const {
    for (const Stroke& s : strokes_)
        if (s.dragging && alive(s.dragTarget.get())) return s.dragTarget.get();
    return nullptr;
}

std::vector<Node*> PointerRouter::pressedObjects() const {
    std::vector<Node*> out;
    for (const Stroke& s : strokes_)
        if (Node* o = s.shown.get(); alive(o)) out.push_back(o);
    return out;
}

bool PointerRouter::isPressed(const Node& o) const {
    return std::any_of(strokes_.begin(), strokes_.end(), [&](const Stroke& s) { return s.shown.get() == &o; });
}

std::vector<Node*> PointerRouter::liftedObjects() const {
    std::vector<Node*> out;
    if (Node* h = heldObject()) out.push_back(h);
    for (const Stroke& s : strokes_)
        if (Node* o = s.dragTarget.get(); s.dragging && alive(o) && tapPickable(*o)) out.push_back(o);
    return out;
}

std::vector<PointerRouter::Hit> PointerRouter::hitsAt(Vec2 screen) const {
    std::vector<Hit> hits;
    World& w = world_;

    // Interface first: canvases by sorting order, and inside one the later element is drawn on top.
    struct CanvasHits {
        int order;
        std::vector<Node*> objs;  // in drawing order
    };
    std::vector<CanvasHits> canvases;
    w.forEach([&](Node& o) {
        if (!o.liveInTree() || o.destroyPending()) return;
        Canvas* c = o.get<Canvas>();
        if (!c || !c->enabled()) return;
        // Nested canvases are drawn with their outer one; their elements are found through it.
        if (o.parent() && o.parent()->getAbove<Canvas>()) return;
        CanvasHits ch{c->drawOrder, {}};
        for (Image* img : o.getAllBelow<Image>())
            if (img->takesTaps && img->isLive() && !img->node()->destroyPending() && img->containsScreenPoint(screen))
                ch.objs.push_back(img->node());
        if (!ch.objs.empty()) canvases.push_back(std::move(ch));
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const CanvasHits& a, const CanvasHits& b) { return a.order > b.order; });
    // Equal orders: the later canvas is drawn on top.
    for (std::size_t i = 0; i < canvases.size();) {
        std::size_t j = i;
        while (j < canvases.size() && canvases[j].order == canvases[i].order) ++j;
        std::reverse(canvases.begin() + static_cast<long>(i), canvases.begin() + static_cast<long>(j));
        i = j;
    }
    for (auto& ch : canvases)
        for (auto it = ch.objs.rbegin(); it != ch.objs.rend(); ++it)
            if (hits.empty() || hits.back().object != *it) hits.push_back({*it, nullptr});

    // Then the world, through the first camera that sees something there.
    std::vector<Camera*> cams = cameras(w);
    if (cams.empty()) cams.push_back(fallbackCamera_.get());
    for (Camera* cam : cams) {
        std::vector<BodyShape*> cols = physics_.shapesAt(cam->screenToWorld(screen).xy());
        if (cols.empty()) continue;
        for (BodyShape* c : cols) {
            Node* o = c->node();
            bool seen = std::any_of(hits.begin(), hits.end(), [&](const Hit& h) { return h.object == o; });
            if (!seen) hits.push_back({o, cam});
        }
        break;
    }
    return hits;
}

Vec2 PointerRouter::screenPointOf(Node& obj) const {
    if (Image* img = obj.get<Image>(); img && img->canvas()) return img->screenCenter();
    Camera* cam = Camera::mainOf(world_);
    if (!cam) cam = fallbackCamera_.get();
    BodyShape* col = obj.get<BodyShape>();
    if (!col) col = obj.getBelow<BodyShape>(true);
    return cam->worldToScreen(col ? col->worldCenter() : obj.transform().position());
}

namespace {
/// One row per pointer event: the interface that takes it, how to call it, and the group of kinds
/// whose handlers are found together (a press looks for down or up handlers, a drag for any of the three).
struct Route {
    PointerKind kind;
    PointerKind group;
    bool (*takes)(Component&);
    void (*call)(Component&, PointerEvent&);
};

template <class I, void (I::*M)(PointerEvent&)>
constexpr Route route(PointerKind kind, PointerKind group) {
    return {kind, group, [](Component& c) { return dynamic_cast<I*>(&c) != nullptr; },
            [](Component& c, PointerEvent& e) { (dynamic_cast<I*>(&c)->*M)(e); }};
}

using PK = PointerKind;
constexpr Route kRoutes[] = {
    route<PressHandler, &PressHandler::onPress>(PK::Press, PK::Press),
    route<ReleaseHandler, &ReleaseHandler::onRelease>(PK::Release, PK::Press),
    route<TapHandler, &TapHandler::onTap>(PK::Tap, PK::Tap),
    route<DragStartHandler, &DragStartHandler::onDragStart>(PK::DragStart, PK::DragMove),
    route<DragHandler, &DragHandler::onDragMove>(PK::DragMove, PK::DragMove),
    route<DragEndHandler, &DragEndHandler::onDragEnd>(PK::DragEnd, PK::DragMove),
    route<DropHandler, &DropHandler::onDropHere>(PK::Drop, PK::Drop),
};

const Route& routeOf(PointerKind k) {
    for (const Route& r : kRoutes)
        if (r.kind == k) return r;
    return kRoutes[0];  // unreachable: every kind has a row
}

PointerKind groupOf(PointerKind k) { return routeOf(k).group; }

/// The component takes events of this kind: it implements the interface and, when its handlers are
/// scene bindings, has some for this kind.
bool takes(Component& c, const Route& r) {
    if (!r.takes(c)) return false;
    auto* b = dynamic_cast<PointerListener*>(&c);
    return !b || b->listens(r.kind);
}
}  // namespace

bool PointerRouter::handles(Node& o, PointerKind k) {
    PointerKind group = groupOf(k);
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive()) continue;
        for (const Route& r : kRoutes)
            if (r.group == group && takes(*c, r)) return true;
    }
    return false;
}

bool PointerRouter::onlyWatchesDrags(Node& o) {
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive() || dynamic_cast<PointerListener*>(c)) continue;
        for (const Route& r : kRoutes)
            if (r.group == PointerKind::DragMove && r.takes(*c)) return false;
    }
    return true;
}

Node* PointerRouter::findHandler(Node* hit, PointerKind k) {
    for (Node* o = hit; o; o = o->parent())
        if (handles(*o, k)) return o;
    return nullptr;
}

void PointerRouter::deliver(ObjRef target, PointerKind k, PointerEvent& e) {
    Node* o = target.get();
    if (!alive(o)) return;
    const Route& r = routeOf(k);
    // By index, re-checking the object after each call: a handler may add components or destroy it.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (!c->isLive() || !takes(*c, r)) continue;
        r.call(*c, e);
        if (!alive(target.get())) return;
    }
}

Camera* PointerRouter::cameraOf(ObjRef camera) const {
    if (Node* o = camera.get())
        if (Camera* c = o->get<Camera>()) return c;
    Camera* m = Camera::mainOf(world_);
    return m ? m : fallbackCamera_.get();
}

PointerEvent PointerRouter::event(const Stroke& s) const {
    PointerEvent e;
    e.finger = s.finger;
    e.position = s.pos;
    e.pressAt = s.pressPos;
    e.delta = s.delta;
    e.pressCamera = cameraOf(s.camera);
    e.dragging = s.dragging;
    e.dragged = s.dragging ? s.dragTarget.get() : nullptr;
    return e;
}

bool PointerRouter::past(Vec2 travel) const {
    float slop = dragThreshold();
    return travel.x * travel.x + travel.y * travel.y >= slop * slop;
}

bool PointerRouter::carriedOff(const Stroke& s) const {
    Node* c = s.clickTarget.get();
    return c && past(screenPointOf(*c) - s.clickStart);
}

PointerRouter::Stroke* PointerRouter::strokeOf(int finger) {
    for (Stroke& s : strokes_)
        if (s.finger == finger) return &s;
    return nullptr;
}

bool PointerRouter::heldByAnother(const Node* o, const Stroke& self) const {
    if (!o) return false;
    for (const Stroke& s : strokes_) {
        if (s.finger == self.finger) continue;
        for (const ObjRef& t : {s.downTarget, s.clickTarget, s.dragTarget, s.dragAlso})
            if (t.get() == o) return true;
    }
    return false;
}

Node* PointerRouter::heldObject() const {
    Node* o = held_.get();
    return alive(o) ? o : nullptr;
}

// Only pieces a script carries: a scroll view or a trigger that watches drags is no piece.
bool PointerRouter::tapPickable(Node& o) {
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive() || !dynamic_cast<Script*>(c)) continue;
        if (dynamic_cast<DragStartHandler*>(c) || dynamic_cast<DragHandler*>(c)) return true;
    }
    return false;
}

void PointerRouter::lifted(ObjRef piece) {
    if (Node* o = piece.get(); liftListener_ && alive(o) && tapPickable(*o)) liftListener_(liftCtx_, *o);
}

PointerEvent PointerRouter::heldEvent(Vec2 at) const {
    PointerEvent e;
    e.finger = heldFinger_;
    e.position = at;
    e.pressAt = heldAt_;
    e.delta = at - heldPos_;
    e.pressCamera = cameraOf(heldCamera_);
    e.dragging = true;
    e.dragged = held_.get();
    return e;
}

void PointerRouter::pick(ObjRef piece, const Stroke& tap) {
    Node* o = piece.get();
    if (!alive(o)) return;
    Looks before = looksOf(*o);
    held_ = piece;
    heldCamera_ = tap.camera;
    heldFinger_ = tap.finger;
    heldAt_ = heldPos_ = tap.pressPos;
    heldSince_ = -1;
    Vec2 up = tap.pressPos + Vec2{0, kTapPickRise};
    PointerEvent b = heldEvent(tap.pressPos);
    deliver(piece, PointerKind::DragStart, b);
    PointerEvent d = heldEvent(up);
    deliver(piece, PointerKind::DragMove, d);
    heldPos_ = up;
    // A piece that may not move now (worn already, a target itself) shows nothing: it is not held,
    // so the next tap goes where it lands.
    if (alive(piece.get()) && looksOf(*piece.get()) == before)
        letGo();
    else
        lifted(piece);
}

void PointerRouter::letGo() {
    ObjRef piece = held_;
    PointerEvent end = heldEvent(heldPos_);
    held_ = heldCamera_ = ObjRef{};
    deliver(piece, PointerKind::DragEnd, end);
}

void PointerRouter::tick(double now) {
    now_ = now;
    if (!held_.get()) return;
    if (!heldObject()) {
        held_ = heldCamera_ = ObjRef{};
        return;
    }
    if (heldSince_ < 0) heldSince_ = now;
    double t = now - heldSince_;
    if (t >= kTapPickWait || !tapPickOn()) {
        letGo();
        return;
    }
    constexpr double kSwayHz = 1.2;
    auto sway = static_cast<float>(std::sin(t * kSwayHz * 2 * 3.14159265358979));
    Vec2 at = heldAt_ + Vec2{kTapPickSway * sway, kTapPickRise};
    PointerEvent d = heldEvent(at);
    deliver(held_, PointerKind::DragMove, d);
    heldPos_ = at;
}

void PointerRouter::route(const InputEvent& in) {
    switch (in.kind) {
        case InputEvent::Kind::Press:
            press(in);
            return;
        case InputEvent::Kind::Move:
            move(in);
            return;
        case InputEvent::Kind::Release:
        case InputEvent::Kind::Cancel:
            release(in);
            return;
        case InputEvent::Kind::Back:
            return;
    }
}

void PointerRouter::press(const InputEvent& in) {
    if (!in.position) return;  // nowhere to press
    // The same finger pressing again means its release was lost (a window losing focus): the old
    // gesture is cancelled rather than the finger staying stuck.
    if (strokeOf(in.finger)) release({InputEvent::Kind::Cancel, in.finger, std::nullopt});
    Stroke s;
    s.finger = in.finger;
    s.pos = s.pressPos = *in.position;
    if (heldObject()) {
        // The press after a pick carries the piece on: it comes to the finger, and what follows
        // is the drag it would have been.
        s.dragTarget = s.shown = held_;
        s.camera = heldCamera_;
        held_ = heldCamera_ = ObjRef{};
        s.dragging = true;
        s.delta = s.pos - heldPos_;
        strokes_.push_back(s);
        PointerEvent d = event(s);
        deliver(s.dragTarget, PointerKind::DragMove, d);
        return;
    }
    std::vector<Hit> hits = hitsAt(s.pos);
    Node* hit = hits.empty() ? nullptr : hits.front().object;
    for (const Hit& h : hits)
        if (h.camera) {
            s.camera = h.camera->node();
            break;
        }
    // What another finger holds is not there for this one.
    auto own = [&](Node* o) { return heldByAnother(o, s) ? nullptr : o; };
    s.downTarget = own(findHandler(hit, PointerKind::Press));
    s.clickTarget = own(findHandler(hit, PointerKind::Tap));
    s.dragTarget = own(findHandler(hit, PointerKind::DragMove));
    if (Node* d = s.dragTarget.get(); d && onlyWatchesDrags(*d))
        s.dragAlso = own(findHandler(d->parent(), PointerKind::DragMove));
    if (Node* c = s.clickTarget.get()) s.clickStart = screenPointOf(*c);
    // The nearest handler above the hit is what the child sees answer (a scroll view is not shown).
    for (Node* o = hit; o && !s.shown.get(); o = o->parent())
        if (o == s.downTarget.get() || o == s.clickTarget.get() || (o == s.dragTarget.get() && tapPickable(*o)))
            s.shown = o;
    strokes_.push_back(s);
    PointerEvent e = event(s);
    deliver(s.downTarget, PointerKind::Press, e);
}

void PointerRouter::move(const InputEvent& in) {
    Stroke* s = strokeOf(in.finger);
    if (!s || !in.position) return;  // a move without a press
    s->delta = *in.position - s->pos;
    s->pos = *in.position;
    bool beyond = past(s->pos - s->pressPos);
    // Where nothing drags, a wandering finger still taps: the release decides.
    if (beyond && (s->dragTarget.get() || s->dragAlso.get())) s->clickEligible = false;
    // A press that can no longer be a tap stops showing on what would have taken it.
    if (s->shown.get() && s->shown == s->clickTarget && s->shown != s->dragTarget &&
        (!s->clickEligible || carriedOff(*s)))
        s->shown = {};
    // Handlers may press, destroy or lift anything: the stroke is looked up again after each.
    const int finger = s->finger;
    auto each = [&](PointerKind k) {
        for (int i = 0; i < 2; ++i) {
            Stroke* now = strokeOf(finger);
            if (!now) return;
            ObjRef t = i == 0 ? now->dragTarget : now->dragAlso;
            PointerEvent e = event(*now);
            deliver(t, k, e);
        }
    };
    if (!s->dragging && beyond && alive(s->dragTarget.get())) {
        s->dragging = true;
        s->shown = tapPickable(*s->dragTarget.get()) ? s->dragTarget : s->shown;
        ObjRef piece = s->dragTarget;
        each(PointerKind::DragStart);
        lifted(piece);
        each(PointerKind::DragMove);
    } else if (s->dragging && (s->delta.x != 0 || s->delta.y != 0)) {
        each(PointerKind::DragMove);
    }
}

void PointerRouter::release(const InputEvent& in) {
    auto it = std::find_if(strokes_.begin(), strokes_.end(), [&](const Stroke& s) { return s.finger == in.finger; });
    if (it == strokes_.end()) return;  // a release without a press
    // The stroke leaves the list before any handler runs: what they do (press again, destroy) finds
    // this finger up.
    Stroke s = *it;
    strokes_.erase(it);
    bool cancel = in.kind == InputEvent::Kind::Cancel;
    if (!cancel && in.position) {
        s.delta = *in.position - s.pos;
        s.pos = *in.position;
    } else {
        s.delta = {};
    }
    // Hit-test before any handler runs (as handles: a handler may destroy what lies under the finger).
    std::vector<ObjRef> under;
    if (!cancel)
        for (const Hit& h : hitsAt(s.pos)) under.push_back(h.object);
    PointerEvent e = event(s);
    deliver(s.downTarget, PointerKind::Release, e);
    if (!cancel) {
        Node* click = s.clickTarget.get();
        bool eligible = s.clickEligible && click && !under.empty();
        // A tap target carried off under the finger (a house in a sliding row) was swiped, not tapped.
        if (eligible && !s.dragTarget.get() && past(s.pos - s.pressPos)) eligible = !carriedOff(s);
        if (eligible && findHandler(under.front().get(), PointerKind::Tap) == click) {
            PointerEvent c = event(s);
            deliver(s.clickTarget, PointerKind::Tap, c);
        }
        if (s.dragging) {
            // What blocks a tap blocks a drop: the topmost thing under the finger (outside the piece)
            // takes it, or one of its own parts beneath it; a card or a window over a receiver keeps it.
            Node* top = nullptr;
            for (ObjRef h : under) {
                Node* o = h.get();
                Node* dragged = s.dragTarget.get();
                if (!dragged) break;  // the piece is gone: nothing to hand over
                if (!alive(o) || within(o, dragged)) continue;
                if (!top)
                    top = o;
                else if (!within(o, top))
                    break;
                if (Node* receiver = findHandler(o, PointerKind::Drop)) {
                    PointerEvent d = event(s);
                    d.dragged = dragged;
                    deliver(receiver, PointerKind::Drop, d);
                    break;
                }
            }
        }
    }
    if (s.dragging)
        for (ObjRef t : {s.dragTarget, s.dragAlso}) {
            PointerEvent end = event(s);
            end.dragged = s.dragTarget.get();
            deliver(t, PointerKind::DragEnd, end);
        }
    bool tap = !cancel && !s.dragging && s.clickEligible && !s.clickTarget.get() && !s.dragAlso.get();
    if (tap && alive(s.dragTarget.get()) && tapPickable(*s.dragTarget.get()) && tapPickOn()) pick(s.dragTarget, s);
}

void PointerRouter::onObjectDestroyed(Node& obj) {
    // Handles already read empty once the object is gone; a destroyed camera just falls back.
    for (Stroke& s : strokes_)
        if (s.camera == obj.handle()) s.camera = {};
}

}  // namespace raduga
