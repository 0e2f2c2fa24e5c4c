// Collider shapes as the pointer and point queries see them, the order of what lies on top, and the
// registration tables of the physics components.
#include <algorithm>
#include <cmath>

#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/TypeBuilder.h"

// The names stand in the same order as the BodyType enumerators in Physics2D.h.
RADUGA_ENUM(raduga::BodyType, "Dynamic", "Kinematic", "Static");

namespace raduga {

namespace {

// Local point of a world point, or false when the object is scaled to nothing.
bool toLocal(const Transform& t, Vec2 world, Vec2& local) {
    // A near-zero determinant means the matrix has no inverse, so the caller must treat the point
    // as a miss and leave local unread.
    Affine2 m = t.worldMatrix();
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.inverse().apply(Vec3(world)).xy();
    return true;
}

// Even-odd rule: each edge crossed to the right of p flips the answer, so either winding works.
// The half-open y test counts a corner level with p once and skips flat edges, which would divide
// by zero. For the square (0,0)-(2,2) and p (1,1), the right edge crosses at x 2 and flips, the
// left at x 0 does not: inside.
bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 &a = poly[i], &b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

struct SortKey {
    int primary = 0, secondary = 0;
    float z = 0;
    std::vector<int> tree;  // sibling indices from the root: later in the hierarchy draws on top
};

// The object's own sprite, then its own text, decides without a look at enabled; failing both, the
// highest enabled sprite below it counts. The any flag lets a lone child of order -3 give -3
// instead of losing to the starting 0.
int rendererOrder(const GameObject& o) {
    if (auto* sr = o.get<SpriteRenderer>()) return sr->sortingOrder;
    if (auto* tx = o.get<Text>()) return tx->sortingOrder;
    bool any = false;
    int best = 0;
    for (SpriteRenderer* sr : o.getAllInChildren<SpriteRenderer>())
        if (sr->enabled() && (!any || sr->sortingOrder > best)) {
            best = sr->sortingOrder;
            any = true;
        }
    return best;
}

// The nearest enabled sorting group replaces the primary order, while the renderer's own order
// stays as secondary. A sprite of order 5 in a group of order 2 gets (2, 5) and so lies under an
// ungrouped sprite of order 3, which gets (3, 3).
SortKey keyOf(const GameObject& o) {
    SortKey k;
    k.secondary = rendererOrder(o);
    k.primary = k.secondary;
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* g = p->get<SortingGroup>(); g && g->enabled()) {
            k.primary = g->sortingOrder;
            break;
        }
    k.z = o.transform().position().z;
    for (const GameObject* p = &o; p; p = p->parent()) k.tree.push_back(p->siblingIndex());
    std::reverse(k.tree.begin(), k.tree.end());
    return k;
}

// Equal keys give false both ways, as sorting needs. Paths compare element by element, so a
// child's {0, 2, 1} beats its parent's {0, 2} and draws above it.
bool above(const SortKey& a, const SortKey& b) {
    if (a.primary != b.primary) return a.primary > b.primary;
    if (a.secondary != b.secondary) return a.secondary > b.secondary;
    if (a.z != b.z) return a.z < b.z;  // the camera looks from negative z
    return a.tree > b.tree;
}

}  // namespace

// ---- colliders ----

void Collider2D::setTrigger(bool on) { trigger_ = on; }  // the fixture follows at the next step

// Takes the middle of the outline's bounding box, not the mean of its corners: (0,0), (4,0), (0,2)
// give (2,1). The outline already holds the offset; the bare offset serves a polygon without
// points.
Vec3 Collider2D::worldCenter() const {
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
    return transform().transformPoint(Vec3(c));
}

// A disabled body does not end the search: an enabled one further up still takes the collider.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (Rigidbody2D* rb : o->getAll<Rigidbody2D>())
            if (rb->enabled()) return rb;
    return nullptr;
}

void Collider2D::onEffectiveEnableChanged(bool nowOn) {
    gameObject()->world().runtime().physics().colliderSwitched(*this, nowOn);
}

bool BoxCollider2D::overlapPoint(Vec2 world) const {
    Vec2 l;
    if (!toLocal(transform(), world, l)) return false;
    l = l - offset;
    return std::fabs(l.x) <= size.x / 2 && std::fabs(l.y) <= size.y / 2;
}

std::vector<Vec2> BoxCollider2D::localOutline() const {
    float hx = size.x / 2, hy = size.y / 2;
    return {offset + Vec2{-hx, -hy}, offset + Vec2{hx, -hy}, offset + Vec2{hx, hy}, offset + Vec2{-hx, hy}};
}

bool CircleCollider2D::overlapPoint(Vec2 world) const {
    // In world units, so a squashed parent still gives a round hit area of the largest radius.
    Vec3 c = transform().transformPoint(Vec3(offset));
    Vec3 s = transform().lossyScale();
    // Radius 0.5 under scale (2, -3) gives 1.5; shapeIn in PhysicsWorld.cpp also takes the larger
    // scale, so taps and contacts agree.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vec2 d = world - c.xy();
    return d.x * d.x + d.y * d.y <= r * r;
}

bool PolygonCollider2D::overlapPoint(Vec2 world) const {
    if (points.size() < 3) return false;
    Vec2 l;
    if (!toLocal(transform(), world, l)) return false;
    // The offset is taken off the point instead of being added to each corner, which saves copying
    // the outline.
    return insidePolygon(points, l - offset);
}

std::vector<Vec2> PolygonCollider2D::localOutline() const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p + offset);
    return out;
}

// ---- queries ----

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 world) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders())
        if (!c->gameObject()->destroyPending() && c->overlapPoint(world)) hits.push_back(c);
    std::vector<std::pair<SortKey, Collider2D*>> keyed;
    keyed.reserve(hits.size());
    // Keys are built once per hit, as each one walks the parents; the stable sort then leaves
    // colliders with equal keys, such as two on one object, in their earlier order.
    for (Collider2D* c : hits) keyed.emplace_back(keyOf(*c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return above(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) hits[i] = keyed[i].second;
    return hits;
}

// ---- registration tables ----

namespace {
// Shared by the three collider types, so the base properties carry the same names on each. The
// template keyword is needed because the type of t depends on T.
template <class T>
void colliderFields(TypeBuilder<T>& t) {
    t.template property<Vec2>(
        "offset", [](const T& c) { return c.offset; }, [](T& c, Vec2 o) { c.offset = o; });
    t.template property<bool>(
        "isTrigger", [](const T& c) { return c.isTrigger(); }, [](T& c, bool v) { c.setTrigger(v); });
}
}  // namespace

void BoxCollider2D::reflect(TypeBuilder<BoxCollider2D>& t) {
    colliderFields(t);
    t.field("size", &BoxCollider2D::size);
}

void CircleCollider2D::reflect(TypeBuilder<CircleCollider2D>& t) {
    colliderFields(t);
    t.field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::reflect(TypeBuilder<PolygonCollider2D>& t) {
    colliderFields(t);
    t.field("points", &PolygonCollider2D::points);
}

// The type goes through its setters so that a live Box2D body is changed too; setting isKinematic
// to false makes the body Dynamic, even if it was Static. The plain fields need no setter, as
// pushPoses reads them at each step.
void Rigidbody2D::reflect(TypeBuilder<Rigidbody2D>& t) {
    t.property<BodyType>(
        "bodyType", [](const Rigidbody2D& r) { return r.bodyType(); },
        [](Rigidbody2D& r, BodyType v) { r.setBodyType(v); });
    t.property<bool>(
        "isKinematic", [](const Rigidbody2D& r) { return r.isKinematic(); },
        [](Rigidbody2D& r, bool v) { r.setKinematic(v); });
    t.field("gravityScale", &Rigidbody2D::gravityScale)
        .field("mass", &Rigidbody2D::mass)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("freezeRotation", &Rigidbody2D::freezeRotation);
}

}  // namespace raduga
