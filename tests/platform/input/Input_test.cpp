/*
 * Checks how queued touch and back events become the per-frame state that game code polls. Each
 * helper call queues a batch, runs one frame and reports the first finger's phase, so a test reads
 * as a sequence of frames. Finger state carries over from one call to the next, and an empty batch
 * still matters: it lets a phase move on or a lifted finger disappear.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Api.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct InputTest : ::testing::Test {
    test::TestRuntime rt;
    /// Queues the events, runs one frame, and returns the first touch's phase (or none: -1).
    int frameWith(std::vector<InputEvent> events) {
        for (auto& e : events) rt->input().queue(e);
        rt->frame(1.f / 60);
        return Input::fingerCount() > 0 ? static_cast<int>(Input::finger(0).phase) : -1;
    }
};

using K = InputEvent::Kind;
// Stands for "no finger" among phases that are compared as plain ints.
constexpr int kNone = -1;
constexpr int P(FingerPhase p) { return static_cast<int>(p); }

TEST_F(InputTest, FirstTouchPhasesFrameByFrame) {
    struct Step {
        std::vector<InputEvent> events;
        int phase;
    };
    // One runtime plays all the steps, so each expected phase depends on the steps before it.
    const std::vector<Step> steps = {
        {{}, kNone},
        {{{K::Press, 0, Vec2{100, 100}}}, P(FingerPhase::Down)},
        {{}, P(FingerPhase::Still)},
        {{{K::Move, 0, Vec2{120, 90}}}, P(FingerPhase::Moving)},
        {{}, P(FingerPhase::Still)},
        {{{K::Release, 0, Vec2{120, 90}}}, P(FingerPhase::Up)},
        {{}, kNone},
        {{{K::Press, 0, Vec2{10, 10}}}, P(FingerPhase::Down)},
        {{{K::Cancel, 0, {}}}, P(FingerPhase::Lost)},
        {{}, kNone},
        // Pressed and lifted within one frame: Down, then Up the next frame.
        {{{K::Press, 0, Vec2{5, 5}}, {K::Release, 0, Vec2{5, 5}}}, P(FingerPhase::Down)},
        {{}, P(FingerPhase::Up)},
        {{}, kNone},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(frameWith(steps[i].events), steps[i].phase) << "frame " << i;
}

TEST_F(InputTest, TouchCarriesPositionAndDelta) {
    frameWith({{K::Press, 3, Vec2{100, 100}}});
    frameWith({{K::Move, 3, Vec2{110, 100}}, {K::Move, 3, Vec2{130, 95}}});
    FingerState t = Input::finger(0);
    EXPECT_EQ(t.finger, 3);
    EXPECT_EQ(t.position, (Vec2{130, 95}));
    // Movement is summed over the frame's events: from (100, 100) by way of (110, 100) to (130,
    // 95) makes (30, -5).
    EXPECT_EQ(t.moved, (Vec2{30, -5}));
    frameWith({});
    EXPECT_EQ(Input::finger(0).moved, (Vec2{0, 0}));
}

TEST_F(InputTest, TheFirstTouchStaysFirstWhileASecondComesAndGoes) {
    frameWith({{K::Press, 1, Vec2{100, 100}}});
    frameWith({{K::Press, 2, Vec2{500, 500}}});
    EXPECT_EQ(Input::fingerCount(), 2);
    EXPECT_EQ(Input::finger(0).finger, 1);
    EXPECT_EQ(Input::finger(1).phase, FingerPhase::Down);
    frameWith({{K::Release, 2, Vec2{500, 500}}});
    // A lifted finger is still listed with phase Up in its release frame, so the count drops only
    // after one more.
    frameWith({});
    EXPECT_EQ(Input::fingerCount(), 1);
    EXPECT_EQ(Input::finger(0).finger, 1);
    EXPECT_EQ(Input::finger(0).phase, FingerPhase::Still);
    // Out-of-range indices and strays from unknown fingers are harmless.
    EXPECT_EQ(Input::finger(5).finger, 0);
    frameWith({{K::Move, 9, Vec2{1, 1}}, {K::Release, 9, Vec2{1, 1}}});
    EXPECT_EQ(Input::fingerCount(), 1);
}

TEST_F(InputTest, BackIsDownOnlyInTheFrameItArrived) {
    EXPECT_FALSE(Input::backPressed());
    frameWith({{K::Back, 0, {}}});
    EXPECT_TRUE(Input::backPressed());
    frameWith({});
    EXPECT_FALSE(Input::backPressed());
}

}  // namespace
