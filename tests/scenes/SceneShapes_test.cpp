// Every scene in assets/scenes at every screen shape: what a child must reach is inside the view and
// not under another control, the art covers the whole view, and every camera adapts to the shape.
// Scenes are found on disk, so a new scene is checked without a change here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "frame/ScreenAdaptation.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/ui/Ui.h"
#include "support/FrameFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

std::vector<std::string> sceneNames() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(RADUGA_SOURCE_DIR) + "/assets/scenes"))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

struct Box {
    Vec2 lo, hi;
    bool inside(const Box& o, float tol) const {
        return lo.x >= o.lo.x - tol && lo.y >= o.lo.y - tol && hi.x <= o.hi.x + tol && hi.y <= o.hi.y + tol;
    }
    bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
    Vec2 size() const { return hi - lo; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.lo.x << ", " << b.lo.y << " .. " << b.hi.x << ", " << b.hi.y << "]";
}

Box worldBox(const BodyShape& c) {
    const Transform& t = c.node()->transform();
    if (auto* circle = dynamic_cast<const CircleShape*>(&c)) {
        Vec3 s = t.worldScale();
        float r = circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
        Vec3 m = c.worldCenter();
        return {{m.x - r, m.y - r}, {m.x + r, m.y + r}};
    }
    std::vector<Vec2> pts = c.localOutline();
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 p : pts) {
        Vec3 w = t.localToWorld(Vec3(p));
        b.lo = {std::min(b.lo.x, w.x), std::min(b.lo.y, w.y)};
        b.hi = {std::max(b.hi.x, w.x), std::max(b.hi.y, w.y)};
    }
    return b;
}

Box spriteBox(const SpriteView& sr) {
    const Transform& t = sr.node()->transform();
    Vec2 size = sr.drawSize();
    Vec2 pivot = sr.sprite ? sr.sprite->pivot : Vec2{0.5f, 0.5f};
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        Vec3 w = t.localToWorld(Vec3(Vec2{(corner.x - pivot.x) * size.x, (corner.y - pivot.y) * size.y}));
        b.lo = {std::min(b.lo.x, w.x), std::min(b.lo.y, w.y)};
        b.hi = {std::max(b.hi.x, w.x), std::max(b.hi.y, w.y)};
    }
    return b;
}

// The child sees it and a finger acts on it: a drawn object with a click, press or drag handler, a
// button, or tap and drag bindings. The colour-house arrows are found by their tags by the slider
// that reads the touch. Undrawn colliders (a drop zone on the gnome) are no target of their own.
bool mustReach(Node& o) {
    auto* sr = o.get<SpriteView>();
    if (!sr || !sr->isLive() || !sr->sprite || sr->color.a <= 0.01f) return false;
    if (o.hasTag("PrevArrow") || o.hasTag("NextArrow")) return true;
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive()) continue;
        if (dynamic_cast<TapHandler*>(c) || dynamic_cast<PressHandler*>(c) || dynamic_cast<DragStartHandler*>(c) ||
            dynamic_cast<Button*>(c))
            return true;
        if (auto* t = dynamic_cast<TouchBindings*>(c);
            t && (!t->whenTapped.empty() || !t->whenPressed.empty() || !t->whenDragStarts.empty()))
            return true;
    }
    return false;
}

// An interface control: what a slip of the finger onto it would do is not what the child meant.
bool isControl(Node& o) { return o.get<Button>() != nullptr || o.hasTag("PrevArrow") || o.hasTag("NextArrow"); }

// A script of its own takes the tap (a house, a balloon), not a room's tap binding.
bool tappedOnItsOwn(Node& o) {
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (dynamic_cast<TapHandler*>(c) && !dynamic_cast<TouchBindings*>(c) && !dynamic_cast<Button*>(c)) return true;
    }
    return false;
}

bool within(const Node* o, const Node* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

std::string pathOf(const Node& o) {
    std::string p;
    for (const Node* g = &o; g; g = g->parent()) p = "/" + g->name() + p;
    return p;
}

struct Reachable {
    Node* obj;
    BodyShape* col;
    Box box;
};

using Case = std::tuple<std::string, test::ScreenShape>;

class EveryScene : public ::testing::TestWithParam<Case> {};

TEST_P(EveryScene, IsRightAtThisShape) {
    const auto& [scene, shape] = GetParam();
    test::GameRuntime rt;
    rt->setScreenSize(shape.w, shape.h);
    ASSERT_TRUE(rt->scenes().loadNow(scene)) << rt->scenes().lastError();
    rt.run(6.0f);  // menus bring their buttons in; fades end
    ASSERT_EQ(Scenes::activeName(), scene) << "the scene left by itself";

    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr) << scene << " has no camera";
    rt->world().forEach([&](Node& o) {
        if (o.liveInTree() && o.get<Camera>()) {
            EXPECT_NE(o.get<CameraScale>(), nullptr) << scene << ": camera " << pathOf(o) << " has no CameraScale";
        }
    });
    Vec3 cp = cam->node()->transform().position();
    const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    const Box view{{cp.x - halfW, cp.y - halfH}, {cp.x + halfW, cp.y + halfH}};
    // The 16 x 10 layout: what lies beyond it is parked off screen on purpose (a slider's far
    // houses, buttons waiting to fly in).
    const Box layout{{cp.x - 8, cp.y - 5}, {cp.x + 8, cp.y + 5}};

    std::vector<Reachable> reach;
    int lowestReachOrder = 1 << 30;
    rt->world().forEach([&](Node& o) {
        if (!o.liveInTree() || o.destroyPending() || !mustReach(o)) return;
        BodyShape* col = o.get<BodyShape>();
        if (!col || !col->isLive()) return;
        Box b = worldBox(*col);
        if (b.size().x < 1e-3f || b.size().y < 1e-3f) return;  // shrunk away, not shown
        Vec3 c = col->worldCenter();
        bool pinned = o.get<ScreenRelativePosition>() || o.get<Responsive>();  // placed by the screen itself
        if (!pinned && (c.x < layout.lo.x || c.x > layout.hi.x || c.y < layout.lo.y || c.y > layout.hi.y)) return;
        reach.push_back({&o, col, b});
        if (auto* sr = o.get<SpriteView>()) lowestReachOrder = std::min(lowestReachOrder, sr->drawOrder);
    });

    for (const Reachable& r : reach) {
        std::string name = scene + " " + pathOf(*r.obj);
        EXPECT_TRUE(r.box.inside(view, 0.02f)) << name << " " << r.box << " leaves the view " << view;
        // Reachable where the finger lands: the topmost thing under its touch point is it (or a part of
        // it), somewhere on it; the runner's point first, then a grid over it.
        bool touched = false;
        std::vector<Vec2> probes{r.col->worldCenter().xy()};
        for (int i = 1; i < 8; ++i)
            for (int j = 1; j < 8; ++j)
                probes.push_back({r.box.lo.x + r.box.size().x * static_cast<float>(i) / 8.f,
                                  r.box.lo.y + r.box.size().y * static_cast<float>(j) / 8.f});
        for (Vec2 p : probes) {
            if (!r.col->covers(p) || p.x < view.lo.x || p.x > view.hi.x || p.y < view.lo.y || p.y > view.hi.y) continue;
            auto hits = rt->pointer().hitsAt(cam->worldToScreen(Vec3(p)));
            if (!hits.empty() && within(hits.front().object, r.obj)) {
                touched = true;
                break;
            }
        }
        EXPECT_TRUE(touched) << name << " is covered wherever a finger touches it";
        // Buttons and the rows of things tapped (balloons, houses, brushes) keep a small finger's size.
        if (isControl(*r.obj) || tappedOnItsOwn(*r.obj)) {
            EXPECT_GE(std::min(r.box.size().x, r.box.size().y), 1.5f - 0.01f)
                << name << " " << r.box << " is smaller than a small finger";
        }
        // A control takes taps only: a physics toy passes through it instead of resting on it.
        if (isControl(*r.obj)) {
            EXPECT_TRUE(r.col->isZone()) << name << " is a solid control: toys rest on it";
        }
        // No control overlaps it (a slip would press the wrong thing), nor it a control.
        for (const Reachable& other : reach) {
            if (other.obj != r.obj && isControl(*other.obj) && !within(other.obj, r.obj) && !within(r.obj, other.obj)) {
                EXPECT_FALSE(other.box.overlaps(r.box))
                    << name << " " << r.box << " is under the control " << pathOf(*other.obj) << " " << other.box;
            }
        }
    }

    // No hard edge of the art: something drawn behind everything a child reaches covers the view.
    bool covered = false;
    rt->world().forEach([&](Node& o) {
        auto* sr = o.get<SpriteView>();
        if (covered || !sr || !sr->isLive() || !sr->sprite || !o.liveInTree()) return;
        if (sr->drawOrder <= lowestReachOrder && view.inside(spriteBox(*sr), 0)) covered = true;
    });
    EXPECT_TRUE(covered) << scene << ": no background covers the view " << view;
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScene,
                         ::testing::Combine(::testing::ValuesIn(sceneNames()),
                                            ::testing::ValuesIn(test::screenShapes())),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return std::get<0>(i.param) + "_" + std::get<1>(i.param).name;
                         });

}  // namespace
