/*
 * Checks the touches and the back key as scripts read them through Input. Raw events are queued on
 * the runtime and take effect in its next frame, after which the test reads the state that frame
 * left. frameWith does one such round, so the number of its calls is the number of frames a phase
 * lasted.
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
        return Input::touchCount() > 0 ? static_cast<int>(Input::getTouch(0).phase) : -1;
    }
};

using K = InputEvent::Kind;
// What frameWith returns when there is no touch.
constexpr int kNone = -1;
constexpr int P(TouchPhase p) { return static_cast<int>(p); }

TEST_F(InputTest, FirstTouchPhasesFrameByFrame) {
    struct Step {
        std::vector<InputEvent> events;
        int phase;
    };
    // The rows are one continuous session and not separate cases: each builds on the touch the
    // rows above left behind, so a new row changes what the later ones see.
    const std::vector<Step> steps = {
        {{}, kNone},
        {{{K::Press, 0, {100, 100}}}, P(TouchPhase::Began)},
        {{}, P(TouchPhase::Stationary)},
        {{{K::Move, 0, {120, 90}}}, P(TouchPhase::Moved)},
        {{}, P(TouchPhase::Stationary)},
        {{{K::Release, 0, {120, 90}}}, P(TouchPhase::Ended)},
        {{}, kNone},
        {{{K::Press, 0, {10, 10}}}, P(TouchPhase::Began)},
        {{{K::Cancel, 0, {}}}, P(TouchPhase::Canceled)},
        {{}, kNone},
        // Pressed and lifted within one frame: Began, then Ended the next frame.
        {{{K::Press, 0, {5, 5}}, {K::Release, 0, {5, 5}}}, P(TouchPhase::Began)},
        {{}, P(TouchPhase::Ended)},
        {{}, kNone},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(frameWith(steps[i].events), steps[i].phase) << "frame " << i;
}

TEST_F(InputTest, TouchCarriesPositionAndDelta) {
    frameWith({{K::Press, 3, {100, 100}}});
    frameWith({{K::Move, 3, {110, 100}}, {K::Move, 3, {130, 95}}});
    Touch t = Input::getTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.position, (Vec2{130, 95}));
    // The delta covers the whole frame, from (100, 100) to (130, 95); the last move alone would
    // give (20, -5).
    EXPECT_EQ(t.deltaPosition, (Vec2{30, -5}));
    frameWith({});
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{0, 0}));
}

TEST_F(InputTest, TheFirstTouchStaysFirstWhileASecondComesAndGoes) {
    frameWith({{K::Press, 1, {100, 100}}});
    frameWith({{K::Press, 2, {500, 500}}});
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    frameWith({{K::Release, 2, {500, 500}}});
    // A lifted touch is still listed as Ended in the frame of its release, so it takes one more
    // frame for the count to drop.
    frameWith({});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    // Out-of-range indices and strays from unknown fingers are harmless.
    EXPECT_EQ(Input::getTouch(5).fingerId, 0);
    // Finger 9 never pressed, so neither its move nor its release may create a touch.
    frameWith({{K::Move, 9, {1, 1}}, {K::Release, 9, {1, 1}}});
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, BackIsDownOnlyInTheFrameItArrived) {
    EXPECT_FALSE(Input::backPressed());
    frameWith({{K::Back, 0, {}}});
    EXPECT_TRUE(Input::backPressed());
    frameWith({});
    EXPECT_FALSE(Input::backPressed());
}

}  // namespace
