/*
 * Keeps a Box2D world in step with the enabled bodies and colliders of the scene, and tells
 * scripts when zones are entered, stayed in or left. Components report when they are switched or
 * changed, and missing bodies and fixtures are made at the next fixedStep. Each step refreshes
 * shapes, pushes poses and settings in, runs Box2D, writes poses back, then compares the overlaps
 * with those of the step before. Impl holds the shared state: bodies keyed by component pointer,
 * colliders with their fixtures, and the touching pairs. As poses travel both ways, version
 * counters and the last agreed pose tell which side moved.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/script/Script.h"

namespace raduga {

namespace {

// Differences below this count as no movement, for positions in world units and angles in degrees
// alike. It keeps rounding between transform and body from being taken for a move.
constexpr float kPoseEps = 1e-6f;
constexpr float kShapeEps = 1e-5f;
constexpr float kWeld = 0.5f * b2_linearSlop;  // Box2D merges vertices closer than this

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, zero when
// the three points lie on one line. The hull, convexity and ear tests all rest on this sign.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, j trailing i by one and starting at the last point so that the closing edge
// counts. Counter-clockwise outlines give a positive area: (0,0), (1,0), (1,1), (0,1) sums to 2
// and returns 1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

/// Convex hull, counter-clockwise, near-duplicate points merged; empty when it has no area.
std::vector<Vec2> hull(std::vector<Vec2> pts) {
    // Sorting by x, then y, lets one pass left to right build the lower chain and one pass back
    // build the upper chain. The input must not be empty, as the second pass starts from size
    // minus one; shapeIn passes pieces of three points or more.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> h(2 * pts.size());
    std::size_t k = 0;
    // The test with <= 0 drops points on a straight edge as well as right turns: of (0,0), (1,0),
    // (2,0) the middle one goes. Box2D polygons need no such points.
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The bound t keeps this pass from popping the finished lower chain. The last point sorted is
    // already in h, so the walk starts at the one before it.
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The second pass ends on the point the first began with, so the repeated last entry is cut.
    h.resize(k > 1 ? k - 1 : k);
    std::vector<Vec2> out;
    for (Vec2 p : h)
        if (out.empty() || (p - out.back()).length() > kWeld) out.push_back(p);
    // The loop above compares neighbours only; this closes the ring by comparing the last point
    // with the first. Fewer than three points left, or next to no area, means there is no polygon
    // to give to Box2D.
    if (out.size() > 1 && (out.front() - out.back()).length() <= kWeld) out.pop_back();
    if (out.size() < 3 || signedArea(out) < 1e-6f) return {};
    return out;
}

// Expects counter-clockwise order, since a right turn is what makes it fail. Points in a straight
// line give zero and pass; hull removes them later.
bool convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

/// Ear clipping of a simple polygon (counter-clockwise) into triangles.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
    // Each round cuts one corner off, so a simple outline of 6 points, such as an L, ends as 4
    // triangles: three ears and the last three points.
    std::vector<std::vector<Vec2>> tris;
    auto inside = [](Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
        return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
    };
    std::size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // A corner that turns right or runs straight cannot be an ear, as its triangle would
            // lie outside the outline or have no area.
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            // Points are compared by value, not by index, so a second vertex at the same place as
            // a corner does not block the ear. A different point on the triangle's border does
            // block it, because inside counts the border.
            for (std::size_t j = 0; j < p.size() && ear; ++j)
                if (p[j] != a && p[j] != b && p[j] != c && inside(p[j], a, b, c)) ear = false;
            if (!ear) continue;
            tris.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was cut so far
    }
    if (p.size() == 3) tris.push_back(p);
    return tris;
}

/// A collider's shape in its body's frame: convex pieces, or one circle.
struct ShapeSig {
    bool circle = false;
    Vec2 centre;
    float radius = 0;
    std::vector<std::vector<Vec2>> pieces;
    bool trigger = false;
    // Decides whether fixtures already built can stay. Pieces are compared in order, point by
    // point, so the same outline listed from another starting point counts as a new shape and is
    // rebuilt.
    bool same(const ShapeSig& o) const {
        auto close = [](Vec2 a, Vec2 b) {
            return std::fabs(a.x - b.x) < kShapeEps && std::fabs(a.y - b.y) < kShapeEps;
        };
        if (circle != o.circle || trigger != o.trigger || pieces.size() != o.pieces.size()) return false;
        if (circle) return close(centre, o.centre) && std::fabs(radius - o.radius) < kShapeEps;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].size() != o.pieces[i].size()) return false;
            for (std::size_t j = 0; j < pieces[i].size(); ++j)
                if (!close(pieces[i][j], o.pieces[i][j])) return false;
        }
        return true;
    }
};

// Position and turn in the world, with no scale. Box2D bodies have no scale either, so whatever
// scale the objects carry ends up in the shapes. Angles are in degrees here and turned into
// radians wherever they go to Box2D.
struct Pose {
    Vec2 pos;
    float rotDeg = 0;
};

enum class ColKind { Box, Circle, Polygon, Other };

// Costs up to three dynamic casts, so syncShapes asks once per collider and keeps the answer in
// its Link.
ColKind kindOf(const BodyShape& c) {
    if (dynamic_cast<const BoxShape*>(&c)) return ColKind::Box;
    if (dynamic_cast<const CircleShape*>(&c)) return ColKind::Circle;
    if (dynamic_cast<const PolygonShape*>(&c)) return ColKind::Polygon;
    return ColKind::Other;
}

/// The fields a shape is made of, besides the transforms; a change among them re-derives it.
bool sameParams(ColKind kind, const BodyShape& c, std::vector<float>& stored, bool update) {
    // With update set, the current fields are written to stored; otherwise they are compared
    // exactly and nothing is written. The transforms are not covered here: syncShapes follows
    // those through versions and the relative matrix.
    float buf[5];
    const float* src = buf;
    std::size_t n = 0;
    switch (kind) {
        case ColKind::Box: {
            auto& b = static_cast<const BoxShape&>(c);
            buf[0] = b.size.x, buf[1] = b.size.y, buf[2] = b.offset.x, buf[3] = b.offset.y;
            n = 4;
            break;
        }
        case ColKind::Circle: {
            auto& b = static_cast<const CircleShape&>(c);
            buf[0] = b.radius, buf[1] = b.offset.x, buf[2] = b.offset.y;
            n = 3;
            break;
        }
        case ColKind::Polygon: {
            auto& p = static_cast<const PolygonShape&>(c);
            static_assert(sizeof(Vec2) == 2 * sizeof(float));
            buf[0] = p.offset.x, buf[1] = p.offset.y;
            // The length is checked first, so the comparisons below stay inside stored. A polygon
            // of 4 points takes 2 floats for the offset and 8 for the points, 10 in all; a point
            // added or removed shows here at once.
            if (!update && stored.size() != 2 + 2 * p.points.size()) return false;
            if (update) {
                stored.assign(buf, buf + 2);
                for (Vec2 q : p.points) stored.insert(stored.end(), {q.x, q.y});
                return true;
            }
            if (stored[0] != buf[0] || stored[1] != buf[1]) return false;
            for (std::size_t i = 0; i < p.points.size(); ++i)
                if (stored[2 + 2 * i] != p.points[i].x || stored[3 + 2 * i] != p.points[i].y) return false;
            return true;
        }
        case ColKind::Other:
            return false;  // unknown kinds are re-derived every step, as before
    }
    if (update) {
        stored.assign(src, src + n);
        return true;
    }
    return stored.size() == n && std::equal(src, src + n, stored.begin());
}

/// The collider's matrix in its body's frame: what its shape follows.
Affine2 relativeTo(const Affine2& world, const Pose& body) {
    // The body matrix is built from turn and position alone, so scale stays in the result. A tween
    // that scales the object therefore changes this matrix and has the shape derived again, while
    // a plain move of body and collider together leaves it as it was.
    float cr = std::cos(body.rotDeg * kDegToRad), sr = std::sin(body.rotDeg * kDegToRad);
    Affine2 b;
    b.a = cr, b.b = sr, b.c = -sr, b.d = cr, b.tx = body.pos.x, b.ty = body.pos.y;
    return b.inverse() * world;
}

bool sameAffine(const Affine2& x, const Affine2& y) {
    return std::fabs(x.a - y.a) < kShapeEps && std::fabs(x.b - y.b) < kShapeEps && std::fabs(x.c - y.c) < kShapeEps &&
           std::fabs(x.d - y.d) < kShapeEps && std::fabs(x.tx - y.tx) < kShapeEps && std::fabs(x.ty - y.ty) < kShapeEps;
}

Pose poseOf(const Node& o) { return {o.transform().position().xy(), o.transform().rotationZ()}; }

bool samePose(const Pose& a, const Pose& b) {
    return std::fabs(a.pos.x - b.pos.x) < kPoseEps && std::fabs(a.pos.y - b.pos.y) < kPoseEps &&
           std::fabs(a.rotDeg - b.rotDeg) < kPoseEps;
}

ShapeSig shapeIn(const BodyShape& c, const Pose& body) {
    ShapeSig s;
    s.trigger = c.isZone();
    Affine2 world = c.transform().worldMatrix();
    float cr = std::cos(-body.rotDeg * kDegToRad), sr = std::sin(-body.rotDeg * kDegToRad);
    // Goes through the world: the collider's full matrix first, then the body's position taken off
    // and its turn undone. With the body at (2,0) turned by 90 degrees, the world point (2,1)
    // becomes (1,0) in the body's frame.
    auto toBody = [&](Vec2 local) {
        Vec3 w = world.apply(Vec3(local));
        Vec2 d{w.x - body.pos.x, w.y - body.pos.y};
        return Vec2{cr * d.x - sr * d.y, sr * d.x + cr * d.y};
    };
    if (auto* circle = dynamic_cast<const CircleShape*>(&c)) {
        s.circle = true;
        s.centre = toBody(circle->offset);
        // A circle stays a circle under uneven scale and takes the larger of the two axis lengths:
        // radius 0.5 under scale (2,3) becomes 1.5.
        float sx = std::sqrt(world.a * world.a + world.b * world.b),
              sy = std::sqrt(world.c * world.c + world.d * world.d);
        s.radius = circle->radius * std::max(sx, sy);
        return s;
    }
    std::vector<Vec2> outline = c.localOutline();
    if (outline.size() < 3) return s;
    // Points may come in either winding, while convex and triangulate expect counter-clockwise.
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    std::vector<std::vector<Vec2>> local;
    // Box2D limits the vertices of one polygon, so a convex outline with too many is cut into
    // triangles just as a concave one is.
    if (convex(outline) && outline.size() <= b2_maxPolygonVertices)
        local.push_back(outline);
    else
        local = triangulate(outline);
    for (auto& piece : local) {
        std::vector<Vec2> b;
        b.reserve(piece.size());
        for (Vec2 p : piece) b.push_back(toBody(p));
        // The hull is taken after the transform because a mirrored scale flips the winding and a
        // small one can bring points together. It restores the order, and a piece squashed to no
        // area is left out instead of reaching Box2D.
        if (auto h = hull(b); !h.empty()) s.pieces.push_back(std::move(h));
    }
    return s;
}

b2Vec2 v(Vec2 p) { return {p.x, p.y}; }
b2BodyType b2type(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

}  // namespace

struct PhysicsWorld::Impl {
    // One Box2D body and what is needed to tell which side moved last. Copies of this record share
    // the b2Body pointer; the body itself belongs to the Box2D world and goes in dropBody.
    struct Body {
        ObjRef owner;
        PhysicsBody* rb = nullptr;  // nullptr: the static body of one collider
        b2Body* body = nullptr;
        Pose synced;                 // the owner's pose when body and transform last agreed
        unsigned syncedVersion = 0;  // the owner's transform version then (with the hierarchy's)
        std::uint64_t syncedHierarchy = 0;
        // Set whenever fixtures or the body type change, since Box2D then works the mass out from
        // the fixtures again and the mass asked for by the component has to be put back.
        bool massDirty = true;
        float appliedMass = -1;
        // The velocity to go on with after a step that carries out moveTo or turnTo. It means
        // something only while moving is true, between pushPoses and pullPoses.
        b2Vec2 restoreVel{};
        float restoreAng = 0;
        bool moving = false;
        b2Transform lastXf;  // where the last step's contacts were found
        bool placed = false, moved = true;
    };
    // The fixtures made for one collider and the inputs they were made from. Box2D destroys
    // fixtures together with their body, so this record must go whenever the body does.
    struct Col {
        const void* bodyKey = nullptr;
        std::vector<b2Fixture*> fixtures;
        ShapeSig sig;
        // What the shape was derived from: unchanged, the step skips deriving it again.
        unsigned colVersion = 0, ownerVersion = 0;
        std::uint64_t hierarchy = 0;
        Affine2 relative;
        std::vector<float> params;
        bool fresh = true;  // made since the last contact scan
    };
    /// Each collider's body, found once and kept until a body comes or goes or a parent changes.
    struct Link {
        PhysicsBody* rb = nullptr;
        std::uint64_t bodies = 0, hierarchy = 0;
        bool known = false;
        ColKind kind = ColKind::Other;
    };
    // The raw pointers serve as identity and as handler arguments; the references beside them tell
    // at delivery time whether the objects still exist.
    struct Pair {
        BodyShape* a;
        BodyShape* b;
        ObjRef ao, bo;
    };
    // Pairs go by the order their colliders first came on, so events come in the same order every run.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // Every collider in a pair must have a number here, because key and pair look it up with at.
    // The number outlives switching off and on, and goes only when the object is destroyed.
    std::unordered_map<const BodyShape*, std::uint64_t> serial;
    std::uint64_t nextSerial = 1;
    PairKey key(const BodyShape* a, const BodyShape* b) const {
        std::uint64_t sa = serial.at(a), sb = serial.at(b);
        return sa < sb ? PairKey{sa, sb} : PairKey{sb, sa};
    }
    Pair pair(BodyShape* a, BodyShape* b) const {
        if (serial.at(a) > serial.at(b)) std::swap(a, b);
        return {a, b, a->node(), b->node()};
    }

    b2World world{b2Vec2(0, Physics::kGravity)};
    std::unordered_map<const void*, Body> bodies;  // by PhysicsBody*, or by the BodyShape* of a static body
    std::unordered_map<BodyShape*, Col> cols;
    std::unordered_map<const BodyShape*, Link> links;
    std::uint64_t bodiesVersion = 1;  // bumped when a rigid body comes on or goes off
    // Starts at a value no real count is expected to hold, so the first scan looks at every
    // collider.
    std::uint64_t scannedHierarchy = ~std::uint64_t{0};
    std::vector<PhysicsBody*> rigidbodies;
    std::map<PairKey, Pair> pairs;

    // Sleeping bodies would not react to a changed gravity factor until something woke them, and
    // pushPoses changes settings without waking anything.
    Impl() { world.SetAllowSleeping(false); }

    void dropCol(BodyShape* c) {
        auto it = cols.find(c);
        if (it == cols.end()) return;
        // The body may be gone already, and its fixtures with it; then only the record is erased.
        // Pairs are left alone on purpose: a collider rebuilt in the same place still overlaps, so
        // scripts get a stay and not an exit and an enter.
        auto b = bodies.find(it->second.bodyKey);
        if (b != bodies.end()) {
            for (b2Fixture* f : it->second.fixtures) b->second.body->DestroyFixture(f);
            b->second.massDirty = true;
        }
        cols.erase(it);
    }

    void dropBody(const void* k) {
        auto it = bodies.find(k);
        if (it == bodies.end()) return;
        // Its fixtures go with it.
        for (auto c = cols.begin(); c != cols.end();) c = c->second.bodyKey == k ? cols.erase(c) : std::next(c);
        world.DestroyBody(it->second.body);
        bodies.erase(it);
    }

    Body& ensureBody(const void* k, Node& owner, PhysicsBody* rb) {
        // An existing body is returned as it is; owner and rb count only at creation. The
        // reference survives later insertions into the map but not the erasing of this body.
        auto it = bodies.find(k);
        if (it != bodies.end()) return it->second;
        Body b;
        b.owner = &owner;
        b.rb = rb;
        b.synced = poseOf(owner);
        b.syncedVersion = owner.transform().version();
        b.syncedHierarchy = owner.world().hierarchyVersion();
        b2BodyDef def;
        def.type = rb ? b2type(rb->bodyType()) : b2_staticBody;
        def.position = v(b.synced.pos);
        def.angle = b.synced.rotDeg * kDegToRad;
        // Velocity set before the body existed, or kept when it was switched off, takes effect
        // here.
        if (rb) {
            def.linearVelocity = v(rb->pendingVel_);
            def.angularVelocity = rb->pendingAngVel_ * kDegToRad;
        }
        b.body = world.CreateBody(&def);
        return bodies.emplace(k, b).first->second;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// ---- component hooks ----

void PhysicsWorld::colliderSwitched(BodyShape& c, bool on) {
    auto it = std::find(active_.begin(), active_.end(), &c);
    if (on) {
        if (it == active_.end()) active_.push_back(&c);
        // A collider that comes back on keeps its old number, and with it its place in the order
        // of events.
        if (!impl_->serial.count(&c)) impl_->serial[&c] = impl_->nextSerial++;
        return;  // its fixture is made at the next step
    }
    // All records go before endContactsOf, which calls scripts at once, outside the step. A
    // handler then finds the collider already gone from the lists.
    if (it != active_.end()) active_.erase(it);
    impl_->links.erase(&c);
    impl_->dropCol(&c);
    const void* own = &c;
    if (impl_->bodies.count(own)) impl_->dropBody(own);
    endContactsOf(c);
}

void PhysicsWorld::bodySwitched(PhysicsBody& rb, bool on) {
    auto& list = impl_->rigidbodies;
    // Makes every Link look its body up again: colliders below this object may gain it or lose it.
    ++impl_->bodiesVersion;
    auto it = std::find(list.begin(), list.end(), &rb);
    if (on) {
        if (it == list.end()) list.push_back(&rb);
        return;
    }
    if (it != list.end()) list.erase(it);
    // Keep its motion for when it comes back.
    if (auto b = impl_->bodies.find(&rb); b != impl_->bodies.end()) {
        rb.pendingVel_ = {b->second.body->GetLinearVelocity().x, b->second.body->GetLinearVelocity().y};
        rb.pendingAngVel_ = b->second.body->GetAngularVelocity() / kDegToRad;
    }
    impl_->dropBody(&rb);
}

void PhysicsWorld::bodyTypeChanged(PhysicsBody& rb) {
    // Without a body yet there is nothing to do, since ensureBody reads the type when it makes
    // one.
    if (auto b = impl_->bodies.find(&rb); b != impl_->bodies.end()) {
        b->second.body->SetType(b2type(rb.bodyType()));
        b->second.massDirty = true;
    }
}

void PhysicsWorld::velocityChanged(PhysicsBody& rb) {
    // Writes both velocities, so a caller that changes one must first bring the other pending
    // value up to date.
    if (auto b = impl_->bodies.find(&rb); b != impl_->bodies.end()) {
        b->second.body->SetLinearVelocity(v(rb.pendingVel_));
        b->second.body->SetAngularVelocity(rb.pendingAngVel_ * kDegToRad);
    }
}

bool PhysicsWorld::readVelocity(const PhysicsBody& rb, float& vx, float& vy, float& angDeg) const {
    auto b = impl_->bodies.find(&rb);
    // False means there is no body and the outputs are untouched; callers then use their pending
    // values.
    if (b == impl_->bodies.end()) return false;
    const Impl::Body& body = b->second;
    // While a moveTo is carried out the body has an artificial velocity, so the one set aside is
    // reported instead.
    b2Vec2 lv = body.moving ? body.restoreVel : body.body->GetLinearVelocity();
    vx = lv.x;
    vy = lv.y;
    angDeg = (body.moving ? body.restoreAng : body.body->GetAngularVelocity()) / kDegToRad;
    return true;
}

std::vector<BodyShape*> PhysicsWorld::contactsOf(const BodyShape& c) const {
    std::vector<BodyShape*> out;
    for (auto& [k, p] : impl_->pairs) {
        if (p.a == &c)
            out.push_back(p.b);
        else if (p.b == &c)
            out.push_back(p.a);
    }
    return out;
}

void PhysicsWorld::onObjectDestroyed(Node& obj) {
    // Components were switched off already; this catches any record left keyed by them.
    for (auto& comp : obj.components()) {
        Component* c = comp.get();
        if (auto* col = dynamic_cast<BodyShape*>(c)) {
            std::erase(active_, col);
            impl_->dropCol(col);
            if (impl_->bodies.count(col)) impl_->dropBody(col);
            // Contacts end before the number is erased, so no pair is left whose collider has
            // none. Erasing it also means a later collider at the same address starts with a
            // number of its own.
            endContactsOf(*col);
            impl_->serial.erase(col);
            impl_->links.erase(col);
        } else if (auto* rb = dynamic_cast<PhysicsBody*>(c)) {
            std::erase(impl_->rigidbodies, rb);
            impl_->dropBody(rb);
            ++impl_->bodiesVersion;
        }
    }
}

// ---- contacts ----

namespace {
enum class ContactKind { Enter, Stay, Exit };

bool alive(const Node* o) { return o && !o->destroyPending(); }

/// o is root or lies below it.
bool partOf(const Node* o, const Node* root) {
    // Includes the object itself, so two colliders on one object count as parts of one thing.
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

/// Calls the object's scripts; stops when either object goes.
void deliver(ObjRef self, ObjRef otherObj, BodyShape* other, ContactKind k) {
    Node* o = self.get();
    if (!alive(o) || !otherObj.get()) return;
    // Runs by index and reads the size anew each time, because a handler may add or remove
    // components and invalidate iterators.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        auto* s = dynamic_cast<Script*>(o->components()[i].get());
        if (!s || !s->isLive()) continue;
        switch (k) {
            case ContactKind::Enter:
                s->onZoneEnter(*other);
                break;
            case ContactKind::Stay:
                s->onZoneStay(*other);
                break;
            case ContactKind::Exit:
                s->onZoneExit(*other);
                break;
        }
        if (!alive(self.get()) || !otherObj.get()) return;
    }
}
}  // namespace

void PhysicsWorld::endContactsOf(BodyShape& c) {
    // Pairs are taken out first and told after, since a handler may switch another collider and
    // come back into this method while the map is being walked.
    std::vector<Impl::Pair> ended;
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ended.push_back(it->second);
            it = impl_->pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (const Impl::Pair& p : ended) {
        deliver(p.ao, p.bo, p.b, ContactKind::Exit);
        deliver(p.bo, p.ao, p.a, ContactKind::Exit);
    }
}

// ---- the step ----

void PhysicsWorld::fixedStep(float dt) {
    // The order matters. Shapes come first, so that new bodies exist to receive poses and
    // settings; poses are written back before contacts, so that handlers see where things ended
    // up. The 8 and 3 are Box2D's velocity and position iterations.
    syncShapes();
    pushPoses(dt);
    impl_->world.Step(dt, 8, 3);
    pullPoses();
    deliverContacts();
}

/// Bodies for every enabled rigid body, fixtures for every enabled collider.
void PhysicsWorld::syncShapes() {
    Impl& m = *impl_;
    // Bodies without any collider get a Box2D body too, so they still fall and move.
    for (PhysicsBody* rb : m.rigidbodies) m.ensureBody(rb, *rb->node(), rb);
    for (BodyShape* c : active_) {
        Node* obj = c->node();
        if (obj->destroyPending()) continue;
        const std::uint64_t hierarchy = obj->world().hierarchyVersion();
        Impl::Link& link = m.links[c];
        if (!link.known || link.bodies != m.bodiesVersion || link.hierarchy != hierarchy) {
            if (!link.known) link.kind = kindOf(*c);
            link.rb = c->ownerBody();
            // A body that was not reported as switched on is passed over and the collider stands
            // on a static body of its own. When that body is reported, bodiesVersion changes and
            // the link is looked up again.
            if (link.rb && !std::count(m.rigidbodies.begin(), m.rigidbodies.end(), link.rb)) link.rb = nullptr;
            link.bodies = m.bodiesVersion;
            link.hierarchy = hierarchy;
            link.known = true;
        }
        PhysicsBody* rb = link.rb;
        const void* k = rb ? static_cast<const void*>(rb) : static_cast<const void*>(c);
        // This has to come before the lookup in cols, as dropBody erases the collider's record
        // there.
        if (rb && m.bodies.count(c)) m.dropBody(c);  // it had a static body of its own until now
        auto ci = m.cols.find(c);
        // The collider now belongs to another body, after a change of parent for example. Fixtures
        // cannot move between bodies, so they are made again.
        if (ci != m.cols.end() && ci->second.bodyKey != k) {
            m.dropCol(c);
            ci = m.cols.end();
        }
        Impl::Body& body = m.ensureBody(k, rb ? *rb->node() : *c->node(), rb);
        Node* owner = body.owner.get();
        const unsigned colVersion = c->transform().version(), ownerVersion = owner->transform().version();
        if (ci != m.cols.end()) {
            Impl::Col& old = ci->second;
            // The fields are compared every step because size, radius, points and offset are plain
            // members that change without telling anyone.
            bool sameInputs = old.sig.trigger == c->isZone() && sameParams(link.kind, *c, old.params, false);
            if (sameInputs && old.colVersion == colVersion && old.ownerVersion == ownerVersion &&
                old.hierarchy == hierarchy)
                continue;  // nothing it is made of has changed
            // Moved: the shape stays while the collider keeps its place on the body (a falling toy).
            Pose bodyPose = poseOf(*owner);
            Affine2 rel = relativeTo(c->transform().worldMatrix(), bodyPose);
            // A collider 0.5 to the right of its body keeps that 0.5 while both fall, so only the
            // versions are noted. The old matrix is kept on purpose: tiny shifts add up against it
            // until they pass the tolerance.
            if (sameInputs && sameAffine(rel, old.relative)) {
                old.colVersion = colVersion;
                old.ownerVersion = ownerVersion;
                old.hierarchy = hierarchy;
                continue;
            }
        }
        Pose bodyPose = poseOf(*owner);
        ShapeSig sig = shapeIn(*c, bodyPose);
        Affine2 rel = relativeTo(c->transform().worldMatrix(), bodyPose);
        // Inputs can change without changing the shape: a circle with no offset turned on its body
        // gives another matrix but the same centre and radius. The signature stays the one the
        // fixtures were built from, so small differences cannot creep past the comparison.
        if (ci != m.cols.end() && ci->second.sig.same(sig)) {
            Impl::Col& old = ci->second;
            old.colVersion = colVersion;
            old.ownerVersion = ownerVersion;
            old.hierarchy = hierarchy;
            old.relative = rel;
            sameParams(link.kind, *c, old.params, true);
            continue;
        }
        if (ci != m.cols.end()) m.dropCol(c);
        Impl::Col col;
        col.colVersion = colVersion;
        col.ownerVersion = ownerVersion;
        col.hierarchy = hierarchy;
        col.relative = rel;
        sameParams(link.kind, *c, col.params, true);
        col.bodyKey = k;
        b2FixtureDef fd;
        fd.isSensor = sig.trigger;
        fd.density = 1;
        // deliverContacts gets from a fixture back to its collider through this pointer.
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        if (sig.circle) {
            // A circle too small gets no fixture but is still recorded, so it touches nothing and
            // is not derived again until something changes.
            if (sig.radius > kWeld) {
                b2CircleShape cs;
                cs.m_p = v(sig.centre);
                cs.m_radius = sig.radius;
                fd.shape = &cs;
                col.fixtures.push_back(body.body->CreateFixture(&fd));
            }
        } else {
            for (auto& piece : sig.pieces) {
                std::vector<b2Vec2> pts;
                pts.reserve(piece.size());
                for (Vec2 p : piece) pts.push_back(v(p));
                b2PolygonShape ps;
                ps.Set(pts.data(), static_cast<int32>(pts.size()));
                // The shape and its points are locals; CreateFixture copies them, so they may go
                // out of scope after the call.
                fd.shape = &ps;
                col.fixtures.push_back(body.body->CreateFixture(&fd));
            }
        }
        col.sig = std::move(sig);
        body.massDirty = true;
        m.cols[c] = std::move(col);
    }
}

/// Settings, moves after transforms, and kinematic moves.
void PhysicsWorld::pushPoses(float dt) {
    Impl& m = *impl_;
    for (auto& [k, b] : m.bodies) {
        Node* owner = b.owner.get();
        if (!owner) continue;
        const unsigned version = owner->transform().version();
        const std::uint64_t hierarchy = owner->world().hierarchyVersion();
        // The versions spare working out the world pose of objects nobody touched. When one has
        // changed the values are compared as well, so setting an object to where it already is
        // does not teleport its body.
        if (version != b.syncedVersion || hierarchy != b.syncedHierarchy) {
            Pose now = poseOf(*owner);
            if (!samePose(now, b.synced)) {
                // An object dragged or tweened carries its body there in one jump, and the body
                // keeps its velocity.
                b.body->SetTransform(v(now.pos), now.rotDeg * kDegToRad);
                b.synced = now;
            }
            b.syncedVersion = version;
            b.syncedHierarchy = hierarchy;
        }
        b.moving = false;
        if (PhysicsBody* rb = b.rb) {
            if (b.body->GetType() != b2type(rb->bodyType())) {
                b.body->SetType(b2type(rb->bodyType()));
                b.massDirty = true;
            }
            b.body->SetGravityScale(rb->gravityFactor);
            b.body->SetLinearDamping(rb->damping);
            b.body->SetAngularDamping(rb->spinDamping);
            b.body->SetFixedRotation(rb->noSpin);
            // The fixtures, all of density 1, give the centre of mass and how it is spread; the
            // component gives the amount. A 2 by 2 box weighs 4 with inertia about 2.67, so a mass
            // of 1 scales the inertia to about 0.67. Zero or negative mass counts as 0.0001, and a
            // body without fixtures gets a tenth of its mass as inertia.
            if (b.body->GetType() == b2_dynamicBody && (b.massDirty || b.appliedMass != rb->mass)) {
                b.body->ResetMassData();
                b2MassData md;
                b.body->GetMassData(&md);
                float target = rb->mass > 0 ? rb->mass : 1e-4f;
                md.I = md.mass > 0 ? md.I * target / md.mass : target * 0.1f;
                md.mass = target;
                b.body->SetMassData(&md);
                b.appliedMass = rb->mass;
                b.massDirty = false;
            }
            // A requested move becomes the velocity that covers it in one step, so the body pushes
            // what it meets instead of jumping past it. From x 1 to 1.5 with dt 0.02 that is 25
            // units per second. Dynamic bodies are handled in the same way as kinematic ones, and
            // a body asked only to turn is given no linear velocity.
            if ((rb->hasMove_ || rb->hasMoveRot_) && b.body->GetType() != b2_staticBody) {
                b.restoreVel = b.body->GetLinearVelocity();
                b.restoreAng = b.body->GetAngularVelocity();
                b.moving = true;
                b2Vec2 p = b.body->GetPosition();
                b.body->SetLinearVelocity(
                    rb->hasMove_ ? b2Vec2((rb->movePos_.x - p.x) / dt, (rb->movePos_.y - p.y) / dt) : b2Vec2(0, 0));
                b.body->SetAngularVelocity(rb->hasMoveRot_ ? (rb->moveRot_ * kDegToRad - b.body->GetAngle()) / dt
                                                           : 0.f);
            } else if (rb->hasMove_ || rb->hasMoveRot_) {
                b.body->SetTransform(rb->hasMove_ ? v(rb->movePos_) : b.body->GetPosition(),
                                     rb->hasMoveRot_ ? rb->moveRot_ * kDegToRad : b.body->GetAngle());
            }
        }
    }
}

/// Moved bodies write their pose back to their objects.
void PhysicsWorld::pullPoses() {
    Impl& m = *impl_;
    for (auto& [k, b] : m.bodies) {
        PhysicsBody* rb = b.rb;
        Node* owner = b.owner.get();
        if (!rb || !owner) continue;
        if (b.moving) {
            // Arrive exactly, and go on with the velocity the script set.
            b.body->SetTransform(rb->hasMove_ ? v(rb->movePos_) : b.body->GetPosition(),
                                 rb->hasMoveRot_ ? rb->moveRot_ * kDegToRad : b.body->GetAngle());
            b.body->SetLinearVelocity(b.restoreVel);
            b.body->SetAngularVelocity(b.restoreAng);
            b.moving = false;
        }
        // A request lasts one step; a script that wants steady motion has to call moveTo or turnTo
        // again for each.
        rb->hasMove_ = rb->hasMoveRot_ = false;
        if (b.body->GetType() == b2_staticBody) continue;
        Pose p{{b.body->GetPosition().x, b.body->GetPosition().y}, b.body->GetAngle() / kDegToRad};
        if (samePose(p, b.synced)) continue;
        Transform& t = owner->transform();
        // Position and turn are written separately, so a body that only spins leaves the position
        // alone. The depth is kept, as Box2D knows nothing of z.
        if (std::fabs(p.pos.x - b.synced.pos.x) >= kPoseEps || std::fabs(p.pos.y - b.synced.pos.y) >= kPoseEps)
            t.setPosition({p.pos.x, p.pos.y, t.position().z});
        if (std::fabs(p.rotDeg - b.synced.rotDeg) >= kPoseEps) t.setRotationZ(p.rotDeg);
        // Read back from the transform and taken with its new version, so the next pushPoses does
        // not mistake this write for a move made by a script.
        b.synced = poseOf(*owner);
        b.syncedVersion = t.version();
        b.syncedHierarchy = owner->world().hierarchyVersion();
    }
}

/// Trigger contacts as they stand after the step, delivered as exits, enters and stays.
void PhysicsWorld::deliverContacts() {
    Impl& m = *impl_;
    // Collects candidates whose boxes meet. Asking the broad phase directly also finds overlaps
    // between static and kinematic bodies, for which Box2D makes no contacts of its own.
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    // A pair can only change when one of its colliders moved, came or changed shape: the others
    // keep what the last step found, and only the moved ones ask the broad phase.
    for (auto& [k, b] : m.bodies) {
        const b2Transform& xf = b.body->GetTransform();
        // Compared exactly, without tolerance: a needless scan costs a little time, while a missed
        // one could leave a pair out of date.
        b.moved = !b.placed || xf.p.x != b.lastXf.p.x || xf.p.y != b.lastXf.p.y || xf.q.s != b.lastXf.q.s ||
                  xf.q.c != b.lastXf.q.c;
        b.lastXf = xf;
        b.placed = true;
    }
    const std::uint64_t hierarchy = active_.empty() ? 0 : active_.front()->node()->world().hierarchyVersion();
    const bool everything = hierarchy != m.scannedHierarchy;  // a new parent can make or undo "parts of one thing"
    m.scannedHierarchy = hierarchy;
    auto dirty = [&](const Impl::Col& col) {
        if (everything || col.fresh) return true;
        auto b = m.bodies.find(col.bodyKey);
        return b == m.bodies.end() || b->second.moved;
    };
    std::map<Impl::PairKey, Impl::Pair> now;
    // Only pairs with both colliders unchanged are carried over. The others have to be found again
    // below, or they count as ended.
    for (auto& [k, p] : m.pairs) {
        auto ca = m.cols.find(p.a), cb = m.cols.find(p.b);
        if (ca != m.cols.end() && cb != m.cols.end() && !dirty(ca->second) && !dirty(cb->second)) now.emplace(k, p);
    }
    Query q;
    for (auto& [c, col] : m.cols) {
        if (!dirty(col)) continue;
        for (b2Fixture* f : col.fixtures) {
            q.found.clear();
            // Circles and polygons have a single child shape, so box 0 covers the whole fixture.
            m.world.QueryAABB(&q, f->GetAABB(0));
            for (b2Fixture* g : q.found) {
                auto* other = reinterpret_cast<BodyShape*>(g->GetUserData().pointer);
                if (other == c || g->GetBody() == f->GetBody()) continue;
                if (partOf(c->node(), other->node()) || partOf(other->node(), c->node()))
                    continue;  // parts of one thing (a gnome and its mouth zone) do not touch each other
                // Only pairs with at least one zone are reported; two solid colliders are left to
                // Box2D's own collision handling.
                if (!c->isZone() && !other->isZone()) continue;
                auto k = m.key(c, other);
                // Stops a pair from being tested again when both colliders are dirty and find each
                // other, or when a collider made of several pieces touches with more than one.
                if (now.count(k)) continue;
                // The query compares boxes only, so the real shapes decide: a circle near the
                // corner of a box can share its bounds without touching it.
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                                   g->GetBody()->GetTransform()))
                    continue;
                now.emplace(k, m.pair(c, other));
            }
        }
    }
    for (auto& [c, col] : m.cols) col.fresh = false;
    std::vector<Impl::Pair> exits, enters, stays;
    // Both maps are sorted by the colliders' numbers, so each list comes out in that order. The
    // new pairs are stored before any script runs, so a handler that switches a collider off ends
    // pairs from the current set.
    for (auto& [k, p] : m.pairs) (now.count(k) ? stays : exits).push_back(p);
    for (auto& [k, p] : now)
        if (!m.pairs.count(k)) enters.push_back(p);
    m.pairs = std::move(now);

    // A handler may have ended a pair (or destroyed a collider) since the list was made.
    auto still = [&](const Impl::Pair& p) {
        // The numbers are checked before key is called, because key fails for a collider that has
        // none.
        return m.serial.count(p.a) && m.serial.count(p.b) && m.pairs.count(m.key(p.a, p.b)) > 0;
    };
    for (const auto& p : exits) {
        deliver(p.ao, p.bo, p.b, ContactKind::Exit);
        deliver(p.bo, p.ao, p.a, ContactKind::Exit);
    }
    for (const auto& p : enters) {
        // Checked again before the second side, as the first handler may have ended the pair; the
        // other side then gets no enter after its exit.
        if (still(p)) deliver(p.ao, p.bo, p.b, ContactKind::Enter);
        if (still(p)) deliver(p.bo, p.ao, p.a, ContactKind::Enter);
    }
    for (const auto& p : stays) {
        if (still(p)) deliver(p.ao, p.bo, p.b, ContactKind::Stay);
        if (still(p)) deliver(p.bo, p.ao, p.a, ContactKind::Stay);
    }
}

// ---- rigid body ----

void PhysicsBody::setBodyType(BodyType t) {
    if (type_ == t) return;
    type_ = t;
    // Not attached to an object yet, the type is only stored.
    if (node()) node()->world().host().physics().bodyTypeChanged(*this);
}

Vec2 PhysicsBody::velocity() const {
    float x, y, a;
    if (node() && node()->world().host().physics().readVelocity(*this, x, y, a)) return {x, y};
    return pendingVel_;
}

void PhysicsBody::setVelocity(Vec2 vel) {
    pendingVel_ = vel;
    float x, y, a;
    // The spin is read back because velocityChanged writes both values. Without this, setting a
    // velocity would bring back whatever spin was last stored, for instance 0 on a body that
    // collisions have set turning.
    if (node() && node()->world().host().physics().readVelocity(*this, x, y, a)) pendingAngVel_ = a;
    if (node()) node()->world().host().physics().velocityChanged(*this);
}

float PhysicsBody::angularVelocity() const {
    float x, y, a;
    if (node() && node()->world().host().physics().readVelocity(*this, x, y, a)) return a;
    return pendingAngVel_;
}

void PhysicsBody::setAngularVelocity(float degPerSec) {
    float x, y, a;
    // The same the other way round: the linear velocity is refreshed so that setting the spin does
    // not undo what gravity and collisions did since.
    if (node() && node()->world().host().physics().readVelocity(*this, x, y, a)) pendingVel_ = {x, y};
    pendingAngVel_ = degPerSec;
    if (node()) node()->world().host().physics().velocityChanged(*this);
}

void PhysicsBody::moveTo(Vec2 p) {
    // Only noted here and carried out by the next step; of several calls before it, the last one
    // counts.
    hasMove_ = true;
    movePos_ = p;
}

void PhysicsBody::turnTo(float deg) {
    hasMoveRot_ = true;
    moveRot_ = deg;
}

void PhysicsBody::onEffectiveEnableChanged(bool nowOn) { node()->world().host().physics().bodySwitched(*this, nowOn); }

}  // namespace raduga
