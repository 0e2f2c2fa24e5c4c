/*
 * Checks the window's cycle from one tap: "on" with a sound at once, "off" at 4 s, a second sound
 * at 4.8 s, and taps accepted again after 6.3 s.
 */
#include "rooms/white/beli_okno.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct WhiteWindowTest : test::RoomTest {};

TEST_F(WhiteWindowTest, OpensClosesAndIgnoresTapsFor6_3s) {
    Node* w = make("Window");
    w->add<Animator>();
    sound(w, "sfx/door_open");
    auto* window = w->add<beli_okno>();
    frame();
    const float t0 = now();
    window->NajaliNaOkno();
    run(3);
    window->NajaliNaOkno();  // dropped
    run(t0 + 6.25f - now());
    window->NajaliNaOkno();  // still dropped
    run(t0 + 6.35f - now());
    window->NajaliNaOkno();  // accepted
    frame();
    std::vector<float> on = times("trigger", "/Window", "on");
    std::vector<float> off = times("trigger", "/Window", "off");
    std::vector<float> plays = times("play", "/Window");
    ASSERT_EQ(on.size(), 2u);
    ASSERT_EQ(off.size(), 1u);
    // Two sounds from the first cycle and one from the tap at 6.35 s, whose own "off" is not due
    // before the test ends.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NEAR(on[0] - t0, 0, 1e-3f);
    EXPECT_NEAR(off[0] - t0, 4, 1.5f / 60);
    EXPECT_NEAR(plays[0] - t0, 0, 1e-3f);
    EXPECT_NEAR(plays[1] - t0, 4.8f, 1.5f / 60);
    EXPECT_NEAR(on[1] - t0, 6.35f, 1.5f / 60);
}

}  // namespace
