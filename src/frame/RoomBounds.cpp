#include "frame/RoomBounds.h"

#include <algorithm>
#include <cmath>

namespace raduga {

ViewRect ViewRect::ofMainCamera() {
    ViewRect r;
    Camera* c = Camera::main();
    if (!c) return r;
    Vec3 p = c->node()->transform().position();
    r.centre = {p.x, p.y};
    r.half = {c->orthographicSize * c->aspect(), c->orthographicSize};
    return r;
}

Vec2 ViewRect::keepInside(Vec2 p, Vec2 extent) const {
    // A box wider than the view makes lo exceed hi, which std::clamp does not allow, so the box is
    // centred instead. With half width 8 and extent 1 the range is -7 to 7, and x = 9 becomes 7.
    auto clampAxis = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    return {clampAxis(p.x, centre.x - half.x + extent.x, centre.x + half.x - extent.x),
            clampAxis(p.y, centre.y - half.y + extent.y, centre.y + half.y - extent.y)};
}

namespace {

// World size of a box collider (its object's scale applied).
Vec2 worldSize(const BoxShape& b) {
    Vec3 s = b.node()->transform().worldScale();
    return {b.size.x * std::fabs(s.x), b.size.y * std::fabs(s.y)};
}

// Moves the box's centre to a world point, keeping z.
void placeCentre(BoxShape& b, Vec2 centre) {
    Transform& t = b.node()->transform();
    Vec3 s = t.worldScale();
    t.setPosition({centre.x - b.offset.x * s.x, centre.y - b.offset.y * s.y, t.position().z});
}

// Sets the box's world width or height by changing its size (scale stays).
void setWorldExtent(BoxShape& b, float width, float height) {
    Vec3 s = b.node()->transform().worldScale();
    if (width > 0 && std::fabs(s.x) > 1e-6f) b.size.x = width / std::fabs(s.x);
    if (height > 0 && std::fabs(s.y) > 1e-6f) b.size.y = height / std::fabs(s.y);
}

}  // namespace

void RoomBounds::apply() {
    ViewRect v = ViewRect::ofMainCamera();
    placedFor_ = v;
    float left = v.centre.x - v.half.x, right = v.centre.x + v.half.x, top = v.centre.y + v.half.y;
    // Walls reach from below the floor to well above the view, so nothing goes over them.
    float wallBottom = v.centre.y - v.half.y - 2, wallTop = top + 4;
    float thickL = 1, thickR = 1;
    if (BoxShape* w = leftWall.get()) {
        thickL = std::max(worldSize(*w).x, 0.5f);
        setWorldExtent(*w, thickL, wallTop - wallBottom);
        placeCentre(*w, {left - thickL / 2, (wallTop + wallBottom) / 2});
    }
    if (BoxShape* w = rightWall.get()) {
        thickR = std::max(worldSize(*w).x, 0.5f);
        setWorldExtent(*w, thickR, wallTop - wallBottom);
        placeCentre(*w, {right + thickR / 2, (wallTop + wallBottom) / 2});
    }
    if (BoxShape* f = floor.get()) {
        // The floor keeps its top face and reaches down past the view's bottom edge and out past
        // both walls, further than its top stands above the view's bottom: a toy let go anywhere
        // in the view, even with its centre inside the floor, is nearest the top face and is
        // pushed up onto it, never out below or sideways into a wall.
        float floorTop = f->worldCenter().y + worldSize(*f).y / 2, floorBottom = floorTop - worldSize(*f).y;
        const float depth = std::max(floorTop - (v.centre.y - v.half.y), 0.f) + 1;
        floorBottom = std::min(floorBottom, v.centre.y - v.half.y - depth);
        setWorldExtent(*f, (right + thickR + depth) - (left - thickL - depth), floorTop - floorBottom);
        placeCentre(*f, {(left - thickL + right + thickR) / 2, (floorTop + floorBottom) / 2});
    }
    if (BoxShape* c = ceiling.get()) {
        float h = std::max(worldSize(*c).y, 0.5f);
        setWorldExtent(*c, (right + thickR) - (left - thickL), h);
        placeCentre(*c, {(left - thickL + right + thickR) / 2, top + h / 2});
    }
}

void RoomBounds::update() {
    ViewRect v = ViewRect::ofMainCamera();
    // Exact comparison is enough here, since an unchanged camera yields the same numbers again.
    if (v.centre.x != placedFor_.centre.x || v.centre.y != placedFor_.centre.y || v.half.x != placedFor_.half.x ||
        v.half.y != placedFor_.half.y)
        apply();
}

void RoomBounds::reflect(TypeBuilder<RoomBounds>& t) {
    t.field("floor", &RoomBounds::floor)
        .field("leftWall", &RoomBounds::leftWall)
        .field("rightWall", &RoomBounds::rightWall);
    t.field("ceiling", &RoomBounds::ceiling);
}

}  // namespace raduga
