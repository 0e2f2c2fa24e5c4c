#include "frame/RoomBounds.h"

#include <gtest/gtest.h>

#include "frame/ScreenAdaptation.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

struct RoomBoundsAt : ::testing::TestWithParam<test::ScreenShape> {
    test::GameRuntime rt;
    void SetUp() override { rt->setScreenSize(GetParam().w, GetParam().h); }
};

// A room laid out for 16:10 with walls at +-8.5: on every shape its walls move to the view's edges
// and its floor runs under both, at its own height.
TEST_P(RoomBoundsAt, WallsStandAtTheEdgesOfTheView) {
    Node* cam = Objects::create("Main Camera");
    cam->setTag("PrimaryCamera");
    cam->add<Camera>();
    cam->add<CameraScale>();
    Node* room = Objects::create("Room");
    auto box = [&](const char* name, Vec3 pos, Vec2 size) {
        Node* o = Objects::create(name, room);
        o->transform().setPosition(pos);
        auto* b = o->add<BoxShape>();
        b->size = size;
        return b;
    };
    BoxShape* floor = box("Pol", {0, -5.25f, 0}, {18, 1});
    BoxShape* l = box("StenaL", {-8.5f, 0, 0}, {1, 12});
    BoxShape* r = box("StenaP", {8.5f, 0, 0}, {1, 12});
    BoxShape* top = box("Potolok", {0, 6, 0}, {18, 0.8f});
    auto* rb = room->add<RoomBounds>();
    rb->floor = floor;
    rb->leftWall = l;
    rb->rightWall = r;
    rb->ceiling = top;
    rt.frames(1);

    ViewRect v = ViewRect::ofMainCamera();
    EXPECT_NEAR(v.half.x, GetParam().w / GetParam().h * v.half.y, 1e-4f);
    EXPECT_NEAR(l->worldCenter().x + 0.5f, -v.half.x, 1e-4f);
    EXPECT_NEAR(r->worldCenter().x - 0.5f, v.half.x, 1e-4f);
    EXPECT_NEAR(top->worldCenter().y - 0.4f, v.half.y, 1e-4f);
    // The floor keeps its top face, and any point of the view is nearer that face than its bottom.
    const float floorTop = floor->worldCenter().y + floor->size.y / 2, floorBottom = floorTop - floor->size.y;
    EXPECT_NEAR(floorTop, -4.75f, 1e-4f);
    EXPECT_LT(floorTop - (-v.half.y), (-v.half.y) - floorBottom);
    EXPECT_LT(floorTop - (-v.half.y), floor->size.x / 2 - v.half.x) << "and nearer it than its ends";
    EXPECT_NEAR(top->size.x, 2 * v.half.x + 2, 1e-4f);
    EXPECT_GT(l->size.y, 2 * v.half.y + 2);  // from below the floor to above the view

    // The window changes shape: the walls follow.
    rt->setScreenSize(GetParam().w * 1.25f, GetParam().h);
    rt.frames(1);
    EXPECT_NEAR(r->worldCenter().x - 0.5f, ViewRect::ofMainCamera().half.x, 1e-4f);
}

// A child drags the ball of the red room to the very edge of the screen, beyond where the 16:10
// walls stood on wide screens, and lets go: it lands on the floor, whole on screen.
TEST_P(RoomBoundsAt, AToyLetGoAtTheScreenEdgeLandsOnTheVisibleFloor) {
    ASSERT_TRUE(rt->scenes().loadNow("krasni")) << rt->scenes().lastError();
    rt.run(1.0f);
    Node* ball = Objects::find("/Room/Myach");
    ASSERT_NE(ball, nullptr);
    Vec2 from = rt->pointer().screenPointOf(*ball);
    const float w = GetParam().w, h = GetParam().h;
    for (Vec2 to : {Vec2{w - 1, h * 0.6f}, Vec2{1, h * 0.6f}, Vec2{w - 1, 1}}) {
        rt->input().queue({InputEvent::Kind::Press, 0, from});
        rt.frames(1);
        for (int i = 1; i <= 20; ++i) {
            rt->input().queue({InputEvent::Kind::Move, 0, from + (to - from) * (static_cast<float>(i) / 20.f)});
            rt.frames(1);
        }
        rt->input().queue({InputEvent::Kind::Release, 0, to});
        rt.run(3.0f);
        ViewRect v = ViewRect::ofMainCamera();
        Vec3 p = ball->transform().position();
        const float r = 0.78f;
        EXPECT_GE(p.x - r, -v.half.x - 0.05f) << to.x << "," << to.y;
        EXPECT_LE(p.x + r, v.half.x + 0.05f) << to.x << "," << to.y;
        EXPECT_NEAR(p.y - r, -4.75f, 0.05f) << "resting on the floor, let go at " << to.x << "," << to.y;
        from = rt->pointer().screenPointOf(*ball);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomBoundsAt, ::testing::ValuesIn(test::screenShapes()),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
