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

bool PointerRouter::dragging() const { return dragging_ && alive(dragTarget_.get()); }

Node* PointerRouter::dragObject() const { return dragging() ? dragTarget_.get() : nullptr; }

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

Camera* PointerRouter::pressCamera() const {
    if (Node* o = camera_.get())
        if (Camera* c = o->get<Camera>()) return c;
    Camera* m = Camera::mainOf(world_);
    return m ? m : fallbackCamera_.get();
}

PointerEvent PointerRouter::event() const {
    PointerEvent e;
    e.finger = finger_;
    e.position = pos_;
    e.pressAt = pressPos_;
    e.delta = delta_;
    e.pressCamera = pressCamera();
    e.dragging = dragging_;
    e.dragged = dragging_ ? dragTarget_.get() : nullptr;
    return e;
}

void PointerRouter::reset() {
    finger_ = -1;
    down_ = dragging_ = clickEligible_ = false;
    delta_ = {};
    camera_ = downTarget_ = clickTarget_ = dragTarget_ = dragAlso_ = ObjRef{};
}

Node* PointerRouter::heldObject() const {
    Node* o = held_.get();
    return alive(o) ? o : nullptr;
}

// Only pieces a script carries: a scroll view or a trigger that watches drags is no piece.
bool PointerRouter::tapPickable(Node& o) const {
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive() || !dynamic_cast<Script*>(c)) continue;
        if (dynamic_cast<DragStartHandler*>(c) || dynamic_cast<DragHandler*>(c)) return true;
    }
    return false;
}

PointerEvent PointerRouter::heldEvent(Vec2 at) const {
    PointerEvent e;
    e.finger = 0;
    e.position = at;
    e.pressAt = heldAt_;
    e.delta = at - heldPos_;
    Camera* cam = nullptr;
    if (Node* c = heldCamera_.get()) cam = c->get<Camera>();
    if (!cam) cam = Camera::mainOf(world_);
    e.pressCamera = cam ? cam : fallbackCamera_.get();
    e.dragging = true;
    e.dragged = held_.get();
    return e;
}

void PointerRouter::pick(ObjRef piece) {
    Node* o = piece.get();
    if (!alive(o)) return;
    Looks before = looksOf(*o);
    held_ = piece;
    heldCamera_ = camera_;
    heldAt_ = heldPos_ = pressPos_;
    heldSince_ = -1;
    Vec2 up = pressPos_ + Vec2{0, kTapPickRise};
    PointerEvent b = heldEvent(pressPos_);
    deliver(piece, PointerKind::DragStart, b);
    PointerEvent d = heldEvent(up);
    deliver(piece, PointerKind::DragMove, d);
    heldPos_ = up;
    // A piece that may not move now (worn already, a target itself) shows nothing: it is not held,
    // so the next tap goes where it lands.
    if (alive(piece.get()) && looksOf(*piece.get()) == before) letGo();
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
    if (!heldObject() || down_) {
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
    using K = InputEvent::Kind;
    if (in.kind == K::Back) return;
    if (in.kind == K::Press) {
        if (down_ && in.finger != finger_) return;  // a second finger: the first touch keeps the pointer
        // The same finger pressing again means its release was lost (a window losing focus): the old
        // gesture is cancelled rather than the pointer staying stuck.
        if (down_) route({K::Cancel, finger_, pos_});
        reset();
        down_ = true;
        finger_ = in.finger;
        pos_ = pressPos_ = in.position;
        if (heldObject()) {
            // The press after a pick carries the piece on: it comes to the finger, and what follows
            // is the drag it would have been.
            dragTarget_ = held_;
            camera_ = heldCamera_;
            held_ = heldCamera_ = ObjRef{};
            dragging_ = true;
            delta_ = pos_ - heldPos_;
            PointerEvent d = event();
            deliver(dragTarget_, PointerKind::DragMove, d);
            return;
        }
        clickEligible_ = true;
        std::vector<Hit> hits = hitsAt(in.position);
        Node* hit = hits.empty() ? nullptr : hits.front().object;
        for (const Hit& h : hits)
            if (h.camera) {
                camera_ = h.camera->node();
                break;
            }
        downTarget_ = findHandler(hit, PointerKind::Press);
        clickTarget_ = findHandler(hit, PointerKind::Tap);
        dragTarget_ = findHandler(hit, PointerKind::DragMove);
        if (Node* d = dragTarget_.get(); d && onlyWatchesDrags(*d))
            dragAlso_ = findHandler(d->parent(), PointerKind::DragMove);
        PointerEvent e = event();
        deliver(downTarget_, PointerKind::Press, e);
        return;
    }
    if (!down_ || in.finger != finger_) return;  // a release without a press, or another finger

    if (in.kind == K::Move) {
        delta_ = in.position - pos_;
        pos_ = in.position;
        Vec2 travel = pos_ - pressPos_;
        bool past = travel.x * travel.x + travel.y * travel.y >= kDragThreshold * kDragThreshold;
        if (past) clickEligible_ = false;
        if (!dragging_ && past && alive(dragTarget_.get())) {
            dragging_ = true;
            for (ObjRef t : {dragTarget_, dragAlso_}) {
                PointerEvent b = event();
                deliver(t, PointerKind::DragStart, b);
            }
            for (ObjRef t : {dragTarget_, dragAlso_}) {
                PointerEvent d = event();
                deliver(t, PointerKind::DragMove, d);
            }
        } else if (dragging_ && (delta_.x != 0 || delta_.y != 0)) {
            for (ObjRef t : {dragTarget_, dragAlso_}) {
                PointerEvent d = event();
                deliver(t, PointerKind::DragMove, d);
            }
        }
        return;
    }

    // Release or cancel. A release at the origin means "where the finger was" (the runner's plain release).
    bool cancel = in.kind == K::Cancel;
    if (!cancel && (in.position.x != 0 || in.position.y != 0)) {
        delta_ = in.position - pos_;
        pos_ = in.position;
    } else {
        delta_ = {};
    }
    ObjRef down = downTarget_, click = clickTarget_, drag = dragTarget_, dragAlso = dragAlso_;
    bool wasDragging = dragging_, eligible = clickEligible_;
    // Hit-test before any handler runs (as handles: a handler may destroy what lies under the finger).
    std::vector<ObjRef> under;
    if (!cancel)
        for (const Hit& h : hitsAt(pos_)) under.push_back(h.object);
    PointerEvent e = event();
    deliver(down, PointerKind::Release, e);
    if (!cancel) {
        if (eligible && click.get() && !under.empty()) {
            if (findHandler(under.front().get(), PointerKind::Tap) == click.get()) {
                PointerEvent c = event();
                deliver(click, PointerKind::Tap, c);
            }
        }
        if (wasDragging) {
            // What blocks a tap blocks a drop: the topmost thing under the finger (outside the piece)
            // takes it, or one of its own parts beneath it; a card or a window over a receiver keeps it.
            Node* top = nullptr;
            for (ObjRef h : under) {
                Node* o = h.get();
                Node* dragged = drag.get();
                if (!dragged) break;  // the piece is gone: nothing to hand over
                if (!alive(o) || within(o, dragged)) continue;
                if (!top)
                    top = o;
                else if (!within(o, top))
                    break;
                if (Node* receiver = findHandler(o, PointerKind::Drop)) {
                    PointerEvent d = event();
                    d.dragged = dragged;
                    deliver(receiver, PointerKind::Drop, d);
                    break;
                }
            }
        }
    }
    if (wasDragging)
        for (ObjRef t : {drag, dragAlso}) {
            PointerEvent end = event();
            end.dragged = drag.get();
            deliver(t, PointerKind::DragEnd, end);
        }
    bool tap = !cancel && !wasDragging && eligible && !click.get() && !dragAlso.get();
    ObjRef camera = camera_;
    reset();
    if (tap && alive(drag.get()) && tapPickable(*drag.get()) && tapPickOn()) {
        camera_ = camera;
        pick(drag);
        camera_ = {};
    }
}

void PointerRouter::onObjectDestroyed(Node& obj) {
    // Handles already read empty once the object is gone; a destroyed camera just falls back.
    if (camera_ == obj.handle()) camera_ = {};
}

}  // namespace raduga
