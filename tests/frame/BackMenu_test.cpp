/*
 * Presses back in a scene that is an exit point and checks the toast, the pending flag and whether
 * the device is asked to quit.
 */
#include "frame/BackMenu.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {
// Presses back, waits `gap` seconds, presses again; returns (quit, toasts).
std::pair<bool, std::size_t> twoPresses(float gap) {
    test::GameRuntime rt(test::testAssets());
    EXPECT_TRUE(rt->scenes().loadNow("FrameKeep"));
    rt.frames(2);
    rt.pressBack();
    rt.frames(1);
    EXPECT_EQ(rt.device().toasts.size(), 1u);
    EXPECT_FALSE(rt.device().quitRequested());
    // One frame has already passed since the first press, so only the rest of the gap is run.
    rt.run(gap - 1.0f / 60.0f);
    rt.pressBack();
    rt.frames(1);
    return {rt.device().quitRequested(), rt.device().toasts.size()};
}
}  // namespace

// At 1.9 s the second press quits and adds no toast. At 2.1 s it counts as a first press again, so
// a second toast appears.
TEST(BackMenu, ExitPointQuitsOnASecondPressWithinTwoSeconds) {
    auto [quit19, toasts19] = twoPresses(1.9f);
    EXPECT_TRUE(quit19);
    EXPECT_EQ(toasts19, 1u);
    auto [quit21, toasts21] = twoPresses(2.1f);
    EXPECT_FALSE(quit21);
    EXPECT_EQ(toasts21, 2u);
}

TEST(BackMenu, ExitToastText) {
    test::GameRuntime rt(test::testAssets());
    ASSERT_TRUE(rt->scenes().loadNow("FrameKeep"));
    rt.frames(1);
    rt.pressBack();
    rt.frames(1);
    ASSERT_EQ(rt.device().toasts.size(), 1u);
    EXPECT_EQ(rt.device().toasts[0], "Нажмите ещё раз для выхода");
    EXPECT_TRUE(Objects::find("/Exit")->get<BackMenu>()->ujeNajaliVixod);
}
