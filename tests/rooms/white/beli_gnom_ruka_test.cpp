/*
 * Follows one scratch of the hand through game time, checking the trigger, the start and stop of
 * the sound, and the moment taps are accepted again.
 */
#include "rooms/white/beli_gnom_ruka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct HandTest : test::RoomTest {};

TEST_F(HandTest, ScratchesWithASoundInTheMiddleAndIgnoresTapsFor1_5s) {
    Node* h = make("Hand");
    h->add<Animator>();
    SoundPlayer* aus = sound(h, "sfx/applause");  // longer than the half second it is heard
    auto* hand = h->add<beli_gnom_ruka>();
    frame();
    const float t0 = now();
    hand->NajaliNaGnoma();
    EXPECT_EQ(count("trigger", "/Hand", "on"), 1);
    EXPECT_FALSE(aus->isPlaying());
    // Just past the start at 0.5 s; the next wait ends at 1.02 s, just past the stop.
    run(0.52f);
    EXPECT_TRUE(aus->isPlaying()) << "the scratch starts at 0.5 s";
    hand->NajaliNaGnoma();  // dropped
    run(0.5f);
    EXPECT_FALSE(aus->isPlaying()) << "and stops at 1 s";
    run(t0 + 1.45f - now());
    hand->NajaliNaGnoma();  // still dropped
    run(0.1f);
    hand->NajaliNaGnoma();  // 1.55 s: accepted
    EXPECT_EQ(count("trigger", "/Hand", "on"), 2);
    std::vector<float> plays = times("play", "/Hand");
    // Only the first scratch has sounded: the one accepted at 1.55 s is not due until 2.05 s.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0] - t0, 0.5f, 1.5f / 60);
    EXPECT_EQ(count("stop", "/Hand"), 1);
}

}  // namespace
