/*
 * Checks the orthographic camera: the mapping between screen pixels and world units in both
 * directions, and the choice of the main camera. One test runs a table of screen sizes, camera
 * positions and sizes through both conversions; the other changes two cameras step by step and
 * asks after each step which one is main.
 */
#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct CameraTest : ::testing::Test {
    void SetUp() override { registerPlatformTypes(); }
    test::TestRuntime rt;
};

TEST_F(CameraTest, ScreenAndWorldConvertBothWays) {
    struct Case {
        float w, h;
        Vec3 camPos;
        float size;
        Vec2 screen;
        Vec2 world;
    };
    // The size is half the visible height, and the aspect stretches the width. At 1600 by 1000 and
    // size 5 the half width is 5 * 1.6 = 8, so pixel (0, 0) is world (-8, -5). There 100 pixels
    // make one unit: pixel 900 is one unit right of a camera at x 3, which gives 4.
    const Case cases[] = {
        {1600, 1000, {0, 0, -10}, 5, {800, 500}, {0, 0}},   {1600, 1000, {0, 0, -10}, 5, {0, 0}, {-8, -5}},
        {1600, 1000, {0, 0, -10}, 5, {1600, 1000}, {8, 5}}, {1600, 1000, {3, -2, -10}, 5, {900, 500}, {4, -2}},
        {800, 800, {0, 0, -10}, 4, {800, 400}, {4, 0}},      // square screen: aspect 1
        {2000, 1000, {0, 0, -10}, 5, {2000, 500}, {10, 0}},  // wider screen shows more width
    };
    for (const Case& c : cases) {
        rt->setScreenSize(c.w, c.h);
        Node* o = Objects::create("Cam");
        o->transform().setPosition(c.camPos);
        Camera* cam = o->add<Camera>();
        cam->orthographicSize = c.size;
        Vec3 w = cam->screenToWorld(c.screen, 0.5f);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_EQ(w.z, 0.5f);
        Vec2 back = cam->worldToScreen(Vec3(c.world));
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_FLOAT_EQ(cam->aspect(), c.w / c.h);
        Objects::destroyNow(o);
    }
}

TEST_F(CameraTest, MainIsTheTaggedOneElseTheFirstEnabled) {
    // Over the world and over a scene's roots alike (a coming scene is seen through its roots).
    EXPECT_EQ(Camera::main(), nullptr);
    Node* a = Objects::create("A");
    Camera* ca = a->add<Camera>();
    Node* holder = Objects::create("Holder");
    Node* b = Objects::create("B", holder);
    Camera* cb = b->add<Camera>();
    // B is not listed itself: mainAmong has to reach it below Holder.
    const std::vector<Node*> roots{a, holder};
    auto expectMain = [&](Camera* want) {
        EXPECT_EQ(Camera::main(), want);
        EXPECT_EQ(Camera::mainAmong(roots), want);
    };
    expectMain(ca);
    b->setTag("PrimaryCamera");
    expectMain(cb);
    // The tag counts only while the camera is enabled, so the choice falls back to the first one.
    cb->setEnabled(false);
    expectMain(ca);
    a->setLive(false);
    expectMain(nullptr);
}

}  // namespace
