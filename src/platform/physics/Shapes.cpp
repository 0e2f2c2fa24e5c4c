// Collider shapes as the pointer and point queries see them, the order of what lies on top, and the
// registration tables of the physics components.
#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/script/TypeBuilder.h"

RADUGA_ENUM(raduga::BodyType, "Dynamic", "Kinematic", "Static");

namespace raduga {

namespace {

// Local point of a world point, or false when the object is scaled to nothing.
bool toLocal(const Transform& t, Vec2 world, Vec2& local) {
    // The determinant is the area scale of the transform: 1 for an unscaled object, 0 once either
    // axis is scaled to zero. The inverse divides by it, so such an object has no local point and
    // the callers report a miss.
    Affine2 m = t.worldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.inverse().apply(Vec3(world)).xy();
    return true;
}

// Even-odd rule: a ray runs from p towards +x and each edge it crosses flips the result. In the
// square (0,0) to (2,2), p (1,1) crosses the right edge but not the left, so one flip means
// inside. Comparing both ends with the same strict > counts a shared vertex once and skips
// horizontal edges, which keeps the divisor from being zero. An empty list never enters the loop.
bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Compared field by field in the order declared here, see above().
struct SortKey {
    int primary = 0, secondary = 0;
    float z = 0;
    std::vector<int> tree;  // sibling indices from the root: later in the hierarchy draws on top
};

// The object's own sprite decides, then its own text, whether enabled or not. Only an object with
// neither takes the highest order among the enabled sprites below it, or 0 without one.
int rendererOrder(const Node& o) {
    if (auto* sr = o.get<SpriteView>()) return sr->drawOrder;
    if (auto* tx = o.get<Text>()) return tx->drawOrder;
    // Needed for negative orders: a lone sprite at -3 must give -3, not the initial 0.
    bool any = false;
    int best = 0;
    for (SpriteView* sr : o.getAllBelow<SpriteView>())
        if (sr->enabled() && (!any || sr->drawOrder > best)) {
            best = sr->drawOrder;
            any = true;
        }
    return best;
}

SortKey keyOf(const Node& o) {
    SortKey k;
    k.secondary = rendererOrder(o);
    k.primary = k.secondary;
    // The nearest enabled group, starting at the object itself, replaces the primary order, while
    // the object's own order still sorts it within the group. A sprite of order 7 in a group of
    // order 2 gets (2, 7) and lies below an ungrouped sprite of order 3.
    for (const Node* p = &o; p; p = p->parent())
        if (auto* g = p->get<DrawGroup>(); g && g->enabled()) {
            k.primary = g->drawOrder;
            break;
        }
    k.z = o.transform().position().z;
    for (const Node* p = &o; p; p = p->parent()) k.tree.push_back(p->siblingIndex());
    // Collected from leaf to root, so it is turned round to let the comparison start at the root.
    std::reverse(k.tree.begin(), k.tree.end());
    return k;
}

bool above(const SortKey& a, const SortKey& b) {
    if (a.primary != b.primary) return a.primary > b.primary;
    if (a.secondary != b.secondary) return a.secondary > b.secondary;
    if (a.z != b.z) return a.z < b.z;  // the camera looks from negative z
    // Lexicographic: {0,2} lies above {0,1,5}, and {0,1,5} above its parent {0,1}. Equal keys
    // return false, as a sort comparator must.
    return a.tree > b.tree;
}

}  // namespace

// ---- colliders ----

void BodyShape::setZone(bool on) { trigger_ = on; }  // the fixture follows at the next step

// Middle of the outline's local bounding box, not the mean of its points: (0,0), (4,0), (0,2) give
// (2,1). Without an outline the offset stands in.
Vec3 BodyShape::worldCenter() const {
    std::vector<Vec2> pts = localOutline();
    Vec2 c = offset;
    if (!pts.empty()) {
        Vec2 lo = pts[0], hi = pts[0];
        for (Vec2 p : pts) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        c = (lo + hi) * 0.5f;
    }
    return transform().localToWorld(Vec3(c));
}

// A disabled body is passed over, so the search can end at one further up. Null means no enabled
// body on the object or its ancestors.
PhysicsBody* BodyShape::ownerBody() const {
    for (const Node* o = node(); o; o = o->parent())
        for (PhysicsBody* rb : o->getAll<PhysicsBody>())
            if (rb->enabled()) return rb;
    return nullptr;
}

void BodyShape::onEffectiveEnableChanged(bool nowOn) {
    node()->world().host().physics().colliderSwitched(*this, nowOn);
}

bool BoxShape::covers(Vec2 world) const {
    Vec2 l;
    if (!toLocal(transform(), world, l)) return false;
    l = l - offset;
    return std::fabs(l.x) <= size.x / 2 && std::fabs(l.y) <= size.y / 2;
}

std::vector<Vec2> BoxShape::localOutline() const {
    float hx = size.x / 2, hy = size.y / 2;
    return {offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy}, offset + Vec2{-hx, hy}};
}

bool CircleShape::covers(Vec2 world) const {
    // In world units, so a squashed parent still gives a round hit area of the largest radius.
    Vec3 c = transform().localToWorld(Vec3(offset));
    Vec3 s = transform().worldScale();
    // Scale (2, 0.5) turns radius 1 into 2. The absolute values keep a mirrored object's radius
    // positive.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vec2 d = world - c.xy();
    return d.x * d.x + d.y * d.y <= r * r;
}

bool PolygonShape::covers(Vec2 world) const {
    if (points.size() < 3) return false;
    Vec2 l;
    if (!toLocal(transform(), world, l)) return false;
    // Shifting the one point by the offset saves shifting every vertex.
    return insidePolygon(points, l - offset);
}

std::vector<Vec2> PolygonShape::localOutline() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p + offset);
    return out;
}

// ---- queries ----

std::vector<BodyShape*> PhysicsWorld::shapesAt(Vec2 world) const {
    std::vector<BodyShape*> hits;
    // Objects waiting for destruction can still be registered, but must no longer take hits.
    for (BodyShape* c : colliders())
        if (!c->node()->destroyPending() && c->covers(world)) hits.push_back(c);
    std::vector<std::pair<SortKey, BodyShape*>> keyed;
    keyed.reserve(hits.size());
    // Keys are built once per hit because keyOf walks the ancestors and perhaps the subtree, too
    // much work to repeat in each comparison.
    for (BodyShape* c : hits) keyed.emplace_back(keyOf(*c->node()), c);
    // Stable, so colliders with equal keys, such as two on one object, keep the order they came
    // on.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return above(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) hits[i] = keyed[i].second;
    return hits;
}

// ---- registration tables ----

namespace {
template <class T>
void colliderFields(TypeBuilder<T>& t) {
    // The `template` keyword is required because the type of t depends on T.
    t.template property<Vec2>(
        "offset", [](const T& c) { return c.offset; }, [](T& c, Vec2 o) { c.offset = o; });
    t.template property<bool>(
        "isZone", [](const T& c) { return c.isZone(); }, [](T& c, bool v) { c.setZone(v); });
}
}  // namespace

void BoxShape::reflect(TypeBuilder<BoxShape>& t) {
    colliderFields(t);
    t.field("size", &BoxShape::size);
}

void CircleShape::reflect(TypeBuilder<CircleShape>& t) {
    colliderFields(t);
    t.field("radius", &CircleShape::radius);
}

void PolygonShape::reflect(TypeBuilder<PolygonShape>& t) {
    colliderFields(t);
    t.field("points", &PolygonShape::points);
}

void PhysicsBody::reflect(TypeBuilder<PhysicsBody>& t) {
    // Both properties write through setters, unlike the plain members registered below.
    t.property<BodyType>(
        "bodyType", [](const PhysicsBody& r) { return r.bodyType(); },
        [](PhysicsBody& r, BodyType v) { r.setBodyType(v); });
    t.property<bool>(
        "isKinematic", [](const PhysicsBody& r) { return r.isKinematic(); },
        [](PhysicsBody& r, bool v) { r.setKinematic(v); });
    t.field("gravityFactor", &PhysicsBody::gravityFactor)
        .field("mass", &PhysicsBody::mass)
        .field("damping", &PhysicsBody::damping)
        .field("spinDamping", &PhysicsBody::spinDamping)
        .field("noSpin", &PhysicsBody::noSpin);
}

}  // namespace raduga
