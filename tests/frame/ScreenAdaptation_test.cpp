/*
 * Checks how cameras and objects are fitted to screens of different shapes, measured in world
 * units. Most tests set a screen size on the runtime or keep its starting one, let a component act
 * as it wakes or on the next frame, then read back the camera size or the node's transform. The
 * expected places follow from a view of half-height 5, whose half-width is 5 * aspect: 8 at
 * 1600x1000, 10 at 2000x1000. The last test stands apart and checks draw order and shadow flags.
 */
#include "frame/ScreenAdaptation.h"

#include <gtest/gtest.h>

#include "frame/RenderSettings.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {
struct Screens : ::testing::Test {
    test::GameRuntime rt;
    Camera* camera() {
        Node* o = Objects::create("Main Camera");
        o->setTag("PrimaryCamera");
        return o->add<Camera>();
    }
};
}  // namespace

TEST_F(Screens, CameraScaleSizeByAspect) {
    struct Case {
        float w, h, size;
    };
    // The sizes fit 5 - 0.187 * (aspect - 1.6): 2200x1000 gives 5 - 0.187 * 0.6 = 4.888. On wide
    // screens they stop at 4.7, where the line alone would give 4.551 for 4000x1000; on the narrow
    // side 0.3 still follows it, to 5.2431.
    const Case cases[] = {
        {1600, 1000, 5.0f},   {1920, 1080, 4.967f}, {1024, 768, 5.05f},   {2200, 1000, 4.888f},
        {3000, 1000, 4.738f}, {4000, 1000, 4.7f},   {1000, 1000, 5.112f}, {300, 1000, 5.2431f},
    };
    for (const Case& c : cases) {
        rt->setScreenSize(c.w, c.h);
        Camera* cam = camera();
        cam->node()->add<CameraScale>();  // sizes the camera when it is created
        EXPECT_NEAR(cam->orthographicSize, c.size, 5e-4f) << c.w << "x" << c.h;
        // Removed inside the loop, so the next round's camera is the only one carrying the tag.
        Objects::destroyNow(cam->node());
    }
}

TEST_F(Screens, ScalableCameraKeepsTheReferenceView) {
    Camera* cam = camera();
    auto* sc = Objects::create("Scaler")->add<ScalableCamera>();
    for (Vec2 screen : {Vec2{1600, 1000}, Vec2{2400, 1000}}) {
        rt->setScreenSize(screen.x, screen.y);
        rt.frames(1);
        EXPECT_NEAR(cam->orthographicSize, 5.f, 1e-4f);
    }
    // The screen is still the loop's last one, 2400x1000; only the reference changes.
    sc->screenWidth = 1200;  // a reference screen narrower than its height: the view widens
    rt.frames(1);
    EXPECT_NEAR(cam->orthographicSize, 6.f, 1e-4f);
}

TEST_F(Screens, ScreenRelativePositionPinsToEachEdge) {
    // Belongs to no node: placeFor works from the half-height and aspect passed to it, so no
    // camera or frame is needed.
    ScreenRelativePosition p;
    p.xOffset = 1.2f;
    p.yOffset = -0.5f;
    struct Case {
        ScreenEdge edge;
        bool safe;
        float aspect;
        Vec2 want;
    };
    // Offsets are added with their own sign at either edge, so 1.2 moves right at LEFT and at
    // RIGHT alike. The safe area pulls both sides in by 0.7: LEFT at aspect 2 gives 0.7 + 1.2 - 10
    // = -8.1.
    const Case cases[] = {
        {ScreenEdge::LEFT, false, 1.6f, {1.2f - 8.f, -0.5f}},
        {ScreenEdge::RIGHT, false, 1.6f, {8.f + 1.2f, -0.5f}},
        {ScreenEdge::TOP, false, 1.6f, {1.2f, 4.5f}},
        {ScreenEdge::BOTTOM, false, 1.6f, {1.2f, -5.5f}},
        {ScreenEdge::LEFT, true, 2.0f, {0.7f + 1.2f - 10.f, -0.5f}},  // pulled in on a very wide screen
        {ScreenEdge::RIGHT, true, 2.0f, {10.f + 1.2f - 0.7f, -0.5f}},
        {ScreenEdge::LEFT, true, 1.78f, {1.2f - 8.9f, -0.5f}},  // no inset at 1.78 itself
    };
    for (const Case& c : cases) {
        p.screenEdge = c.edge;
        p.useSafeArea = c.safe;
        Vec2 got = p.placeFor(5, c.aspect);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f) << static_cast<int>(c.edge) << " " << c.aspect;
        EXPECT_NEAR(got.y, c.want.y, 1e-4f) << static_cast<int>(c.edge) << " " << c.aspect;
    }
}

TEST_F(Screens, ScreenRelativePositionMovesOnlyXAndYOfTheChosenFrame) {
    rt->setScreenSize(2000, 1000);
    camera();
    Node* parent = Objects::create("Parent");
    // Off the origin, so local and world places differ: local x -10 is world x -9 here.
    parent->transform().setPosition({1, 1, 0});
    Node* o = Objects::create("Pinned", parent);
    o->transform().setLocalPosition({0, 0, 3});
    auto* p = o->add<ScreenRelativePosition>();  // AWAKE: placed at once, in local coordinates
    EXPECT_NEAR(o->transform().localPosition().x, -10.f, 1e-4f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().z, 3.f);
    // From here the edge is taken in world coordinates: world (0, 5) is (-1, 4) under this parent,
    // so a mix-up of the frames would show.
    p->localPosition = false;
    p->responsiveMode = ResponsiveMode::UPDATE;
    p->screenEdge = ScreenEdge::TOP;
    rt.frames(1);
    EXPECT_NEAR(o->transform().position().y, 5.f, 1e-4f);
    EXPECT_NEAR(o->transform().position().x, 0.f, 1e-4f);
}

TEST_F(Screens, ResponsiveAspectScalingChangesOnlyWhenTheAspectDoes) {
    camera();
    Node* holder = Objects::create("Holder");
    holder->setLive(false);  // set up before it wakes
    Node* o = Objects::create("Logo", holder);
    auto* r = o->add<Responsive>();
    r->scaleType = ScaleType::ASPECT_RATIO;
    r->responsiveMode = ResponsiveMode::UPDATE;
    r->doTranslate = false;
    r->aspectfrac = 0.5f;
    holder->setLive(true);
    rt.frames(1);
    EXPECT_NEAR(o->transform().localScale().x, 0.8f, 1e-4f);  // 1.6 * 0.5, inside [0.8, 1.2]
    // 2 lies outside [0.8, 1.2], so it can only survive the frame if the component writes nothing.
    o->transform().setLocalScale({2, 2, 2});
    rt.frames(1);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.f) << "same aspect: left alone";
    rt->setScreenSize(2200, 1000);
    rt.frames(1);
    EXPECT_NEAR(o->transform().localScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(o->transform().localScale().z, 1.1f, 1e-4f);
    // 4 * 0.5 = 2, cut to the upper limit 1.2.
    rt->setScreenSize(4000, 1000);
    rt.frames(1);
    EXPECT_NEAR(o->transform().localScale().y, 1.2f, 1e-4f) << "clamped";
}

TEST_F(Screens, ResponsivePercentagePlacesAndScalesByScreenFractions) {
    camera();
    Node* holder = Objects::create("Holder");
    holder->setLive(false);
    Node* o = Objects::create("Badge", holder);
    auto* r = o->add<Responsive>();
    r->xposfrac = 0.25f;
    r->yposfrac = 1.0f;
    r->xscalefrac = 0.1f;
    r->yscalefrac = 0.2f;
    holder->setLive(true);
    // No frame runs after the holder wakes, so waking alone must place the node. Position
    // fractions span the whole view from its left and bottom edges: -8 + 0.25 * 16 = -4 and -5 + 1
    // * 10 = 5.
    EXPECT_NEAR(o->transform().localPosition().x, -4.f, 1e-4f);
    EXPECT_NEAR(o->transform().localPosition().y, 5.f, 1e-4f);
    // Scale fractions are taken of half the view instead: 0.1 * 8 = 0.8 and 0.2 * 5 = 1.
    EXPECT_NEAR(o->transform().localScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(o->transform().localScale().y, 1.0f, 1e-4f);
}

TEST_F(Screens, RenderSettingsBeforeTheFirstFrame) {
    Node* o = Objects::create("Trail");
    auto* trail = o->add<TrailLine>();
    auto* sr = o->add<SpriteView>();
    o->add<TrailRendererControl>();
    o->add<shadowtest>();
    rt.frames(1);
    EXPECT_EQ(trail->drawOrder, 100);
    EXPECT_TRUE(sr->castsShadow);
    EXPECT_TRUE(sr->takesShadow);
}
