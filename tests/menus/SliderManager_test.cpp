#include "menus/SliderManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {

// One physics step per frame, so "the last drag step" is the last frame's movement.
constexpr float kStep = 0.02f;

struct Slider : ::testing::Test {
    test::GameRuntime rt{test::testAssets()};
    SliderManager* s = nullptr;
    void SetUp() override {
        ASSERT_TRUE(rt->scenes().loadNow("SliderRow")) << rt->scenes().lastError();
        step(1);
        s = Objects::find("/Slider")->get<SliderManager>();
    }
    static Vec2 screen(float x, float y) { return {800 + 100 * x, 500 + 100 * y}; }  // 1600 x 1000, size 5
    void step(int n) {
        for (int i = 0; i < n; ++i) rt->frame(kStep);
    }
    void send(InputEvent::Kind k, float x, float y = 0) { rt->input().queue({k, 0, screen(x, y)}); }
    float rowX() { return s->transform().position().x; }
    /// Press at `from`, move in equal steps to `to` one frame each; the finger either rests a
    /// moment before lifting at `to`, or lifts while still moving (the last step ends at `to`).
    void drag(float from, float to, int steps, bool restBeforeRelease) {
        send(InputEvent::Kind::Press, from);
        step(1);
        for (int i = 1; i < steps; ++i) {
            send(InputEvent::Kind::Move, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
            step(1);
        }
        if (restBeforeRelease) {
            send(InputEvent::Kind::Move, to);
            step(3);
        }
        send(InputEvent::Kind::Release, to);
        step(1);
    }
    void settle() { step(200); }
};

}  // namespace

TEST_F(Slider, ATapWithoutMovementGlidesTheNearestHouseToTheCentre) {
    s->transform().setPosition({-1.3f, 0, 0});  // Stage_1 at -1.3, Stage_2 at 0.7: Stage_2 is nearer
    send(InputEvent::Kind::Press, -1.3f);       // a tap on Stage_1 itself
    step(1);
    EXPECT_TRUE(s->isDragging);
    send(InputEvent::Kind::Release, -1.3f);
    step(1);
    EXPECT_FALSE(s->isDragging);
    EXPECT_TRUE(s->isLerpingToTarget);
    settle();
    EXPECT_FLOAT_EQ(rowX(), -2.f) << "Stage_2 at the centre, snapped exactly";
    EXPECT_FALSE(s->isLerpingToTarget);
}

TEST_F(Slider, RestingOrMovingFingerDecidesBetweenNearestAndFling) {
    struct Case {
        bool rest;
        float want;
    };
    // Dragged from 0 to -3: houses at -3, -1, 1, ...; Stage_2 and Stage_3 tie and the earlier wins.
    for (Case c : {Case{true, -2.f}, Case{false, -4.f}}) {
        s->transform().setPosition({0, 0, 0});
        drag(0, -3.f, 6, c.rest);
        settle();
        EXPECT_FLOAT_EQ(rowX(), c.want) << (c.rest ? "at rest: nearest" : "still moving: fling to the next");
    }
    drag(rowX(), rowX() + 1.5f, 3, false);  // to -2.5, Stage_2 nearest; moving right brings Stage_1 in
    settle();
    EXPECT_FLOAT_EQ(rowX(), 0.f);
}

TEST_F(Slider, FlingThresholdIsOneHundredthOfAUnit) {
    struct Case {
        float lastStep;
        float want;
    };
    for (Case c : {Case{0.009f, 0.f}, Case{0.011f, -2.f}}) {
        s->transform().setPosition({0, 0, 0});
        send(InputEvent::Kind::Press, 0);
        step(1);
        send(InputEvent::Kind::Move, -0.3f);
        step(1);
        send(InputEvent::Kind::Release, -0.3f - c.lastStep);  // lifted during the last step
        step(1);
        settle();
        EXPECT_FLOAT_EQ(rowX(), c.want) << c.lastStep;
    }
}

TEST_F(Slider, ASwipeLiftedInAFrameWithTwoPhysicsStepsStillFlings) {
    send(InputEvent::Kind::Press, 0);
    step(1);
    send(InputEvent::Kind::Move, -0.3f);
    step(1);
    send(InputEvent::Kind::Release, -0.6f);
    rt->frame(2 * kStep);  // a long frame: two steps see the same finger position
    settle();
    EXPECT_FLOAT_EQ(rowX(), -2.f);
}

TEST_F(Slider, DraggingPastEitherEndStopsHalfAUnitBeyond) {
    send(InputEvent::Kind::Press, 0);
    step(1);
    send(InputEvent::Kind::Move, 5);
    step(2);
    EXPECT_FLOAT_EQ(rowX(), 0.5f);
    send(InputEvent::Kind::Move, -20);
    step(2);
    EXPECT_FLOAT_EQ(rowX(), -8.5f) << "the last house 0.5 past the first house's start";
    send(InputEvent::Kind::Release, -20);
    step(1);
    settle();
    EXPECT_FLOAT_EQ(rowX(), -8.f) << "a fling beyond the end is refused: back to the nearest";
}

TEST_F(Slider, ArrowsStepOneHouseAndAreRefusedAtTheEndsAndWhileGliding) {
    send(InputEvent::Kind::Press, -7, -4);  // Prev at the first house: refused
    step(1);
    send(InputEvent::Kind::Release, -7, -4);
    step(1);
    EXPECT_FALSE(s->isLerpingToTarget);
    EXPECT_FALSE(s->isDragging);

    send(InputEvent::Kind::Press, 7, -4);
    step(1);
    send(InputEvent::Kind::Release, 7, -4);
    step(1);
    ASSERT_TRUE(s->isLerpingToTarget);
    send(InputEvent::Kind::Press, 7, -4);  // during the glide: refused
    step(1);
    send(InputEvent::Kind::Release, 7, -4);
    settle();
    EXPECT_FLOAT_EQ(rowX(), -2.f);

    s->transform().setPosition({-8, 0, 0});
    EXPECT_FALSE(s->MoveToGroup(6));
    EXPECT_FALSE(s->MoveToGroup(0));
    EXPECT_TRUE(s->MoveToGroup(4));
    settle();
    EXPECT_FLOAT_EQ(rowX(), -6.f);
}

TEST_F(Slider, APressOnAnInterfaceButtonIsLeftToIt) {
    send(InputEvent::Kind::Press, -7, 4);
    step(1);
    EXPECT_FALSE(s->isDragging);
    send(InputEvent::Kind::Move, 2, 4);
    step(2);
    EXPECT_FLOAT_EQ(rowX(), 0.f);
}

TEST_F(Slider, APressDuringAGlideStopsItAndDrags) {
    ASSERT_TRUE(s->MoveToGroup(5));
    step(3);
    float mid = rowX();
    ASSERT_LT(mid, -0.5f);
    send(InputEvent::Kind::Press, 0);
    step(1);
    EXPECT_TRUE(s->isDragging);
    EXPECT_FALSE(s->isLerpingToTarget);
    step(10);
    EXPECT_FLOAT_EQ(rowX(), mid) << "the glide is stopped; the row follows the finger only";
}

TEST_F(Slider, NearestHouseTieKeepsTheEarlierChild) {
    s->transform().setPosition({-1, 0, 0});  // Stage_1 at -1, Stage_2 at 1
    EXPECT_EQ(s->GetClosestGroupToCenter()->name(), "Stage_1");
    s->transform().setPosition({-1.01f, 0, 0});
    EXPECT_EQ(s->GetClosestGroupToCenter()->name(), "Stage_2");
    EXPECT_EQ(s->closestStage(), 2);
}

// A drag the system cancels (focus lost, a dialog opening) leaves no stale step behind: the next
// press and release are a plain tap, and the row settles on the house nearest where it was left.
TEST_F(Slider, AfterACancelledDragTheNextPressAndReleaseBehaveNormally) {
    send(InputEvent::Kind::Press, 0);
    step(1);
    for (float x : {-0.2f, -0.4f, -0.6f}) {
        send(InputEvent::Kind::Move, x);
        step(1);
    }
    ASSERT_NEAR(rowX(), -0.6f, 1e-4f);
    send(InputEvent::Kind::Cancel, -0.6f);
    step(1);
    EXPECT_FALSE(s->isDragging) << "a cancelled touch ends the drag";
    send(InputEvent::Kind::Press, 3.f);  // far from where the cancelled drag held the row
    step(1);
    EXPECT_LE(std::fabs(rowX()), 0.61f) << "no jump on the press (the row was gliding back from -0.6)";
    send(InputEvent::Kind::Release, 3.f);
    step(1);
    settle();
    EXPECT_FLOAT_EQ(rowX(), 0.f) << "Stage_1, the house nearest where the row was, at the centre";
}
