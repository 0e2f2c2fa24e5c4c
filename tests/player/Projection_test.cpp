#ifdef RADUGA_HAS_DESKTOP
#include "player/Projection.h"

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "support/TestRuntime.h"

namespace raduga {
namespace {

struct ProjectionTest : ::testing::Test {
    void SetUp() override { registerPlatformTypes(); }
    test::TestRuntime rt;
};

// The projection draws where the platform's own conversions say a point is (their screen has
// y up, the renderer's y down), for the world and for a canvas moved off the screen's centre.
TEST_F(ProjectionTest, DrawsWhereThePlatformSaysAPointIs) {
    struct Case {
        float w, h;
        Vec3 camAt;
        float size;
        Vec3 point;
    };
    const Case cases[] = {
        {1600, 1000, {0, 0, -10}, 5, {0, 0, 0}},
        {1600, 1000, {3, -2, -10}, 5, {4, -2, 0}},
        {2560, 1600, {-1, 4, -10}, 6.5f, {-7, 1, 0}},
        {800, 800, {0, 0, -10}, 4, {4, -4, 0}},
    };
    for (const Case& c : cases) {
        rt->setScreenSize(c.w, c.h);
        Node* o = Objects::create("Cam");
        o->transform().setPosition(c.camAt);
        Camera* cam = o->add<Camera>();
        cam->orthographicSize = c.size;
        Node* ui = Objects::create("Canvas");
        ui->transform().setPosition({120, -40, 0});
        Canvas* canvas = ui->add<Canvas>();

        Projection screen(cam, static_cast<int>(c.w), static_cast<int>(c.h));
        Vec2 want = cam->worldToScreen(c.point);
        Vec3 got = screen.world().apply(c.point);
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, c.h - want.y, 1e-3);
        // A canvas point given in the canvas object's frame lands where the canvas says.
        Vec3 local{c.point.x * 30, c.point.y * 30, 0};
        Vec2 wantUi = canvas->canvasToScreen(local.xy());
        Vec3 gotUi = (screen.canvas(*canvas) * ui->transform().worldMatrix()).apply(local);
        EXPECT_NEAR(gotUi.x, wantUi.x, 1e-2);
        EXPECT_NEAR(gotUi.y, c.h - wantUi.y, 1e-2);
        Objects::destroyNow(o);
        Objects::destroyNow(ui);
    }
}

// A coming scene is seen from its own main camera's place, at the current scale; with no camera
// it is seen as the current one is.
TEST_F(ProjectionTest, AComingSceneIsSeenFromItsMainCamera) {
    rt->setScreenSize(1600, 1000);
    Projection now(nullptr, 1600, 1000);
    Node* plain = Objects::create("Plain");
    EXPECT_EQ(now.comingScene({plain}).world().tx, now.world().tx);
    Node* first = Objects::create("First");
    first->transform().setPosition({9, 9, -10});
    first->add<Camera>();
    Node* root = Objects::create("Root");
    Node* tagged = Objects::create("Main", root);
    tagged->setTag("PrimaryCamera");
    tagged->transform().setPosition({2, -1, -10});
    tagged->add<Camera>()->orthographicSize = 20;  // not yet sized by its scene: its size is not used
    Projection coming = now.comingScene({first, root});
    EXPECT_FLOAT_EQ(coming.world().a, now.world().a);
    Vec3 centre = coming.world().apply({2, -1, 0});
    EXPECT_NEAR(centre.x, 800, 1e-3);
    EXPECT_NEAR(centre.y, 500, 1e-3);
}

}  // namespace
}  // namespace raduga
#endif
