/*
 * Taps a mouse who runs to a shelf and back, and checks her timing against the length of her own
 * sound clip. One test uses a clip longer than the run and follows the whole trip; the other uses
 * a short one and gives her no cloak.
 */
#include "rooms/pink/rozovi_mish.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct PinkMouseTest : test::RoomTest {};

TEST_F(PinkMouseTest, RunsOffInHerCloakTurnsHalfASecondBeforeHerSoundEndsAndIsHomeWhenItEnds) {
    Node* m = make("Mouse", {-3, -3, 0.5f});
    const float length = sound(m, "voice/rozovi/mish")->clip->length;
    ASSERT_GT(length, 1.5f);
    Node* cloak = make("Cloak", {}, m);
    cloak->setLive(false);
    Node* shelf = make("Shelf", {-3.5f, 1.5f, 0});
    auto* mouse = m->add<rozovi_mish>();
    mouse->plash = cloak;
    mouse->targetPos = shelf;
    frame();
    const float t0 = now();
    mouse->NajaliNaMish();
    EXPECT_TRUE(cloak->liveSelf());
    run(0.55f);
    test::expectNear(m->transform().position(), {-3.5f, 1.5f, 0}, 1e-3f, "on the shelf after 0.5 s");
    // Ends 0.05 s before the turn. Counting from t0 and taking off now() keeps the frame rounding
    // of the earlier run from adding to this one.
    run(t0 + length - 0.5f - now() - 0.05f);
    mouse->NajaliNaMish();  // away: dropped
    test::expectNear(m->transform().position(), {-3.5f, 1.5f, 0}, 1e-3f, "still there just before turning");
    run(0.3f);
    EXPECT_LT(m->transform().position().y, 1.4f) << "on her way home";
    // Stops 1.5 frames before the sound ends; the 3 frames after the check end 1.5 frames past it,
    // so the cloak has to come off in between.
    run(t0 + length - now() - 1.5f / 60);
    EXPECT_TRUE(cloak->liveSelf()) << "the cloak stays on until she is home";
    run(3.0f / 60);
    EXPECT_FALSE(cloak->liveSelf());
    // She began at depth 0.5 and the shelf lies at 0; the way back restores x and y but not the
    // depth.
    test::expectNear(m->transform().position(), {-3, -3, 0}, 1e-3f, "home, at the depth the run left her");
    std::vector<float> back = times("call", "/Mouse", "VernutMish");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0] - t0, length - 0.5f, 1.5f / 60);
    EXPECT_EQ(count("play", "/Mouse"), 1);
    mouse->NajaliNaMish();
    EXPECT_EQ(count("play", "/Mouse"), 2) << "free again once home";
}

TEST_F(PinkMouseTest, AClipShorterThanTheRunTurnsHerRoundAtOnce) {
    Node* m = make("Mouse", {-3, -3, 0});
    sound(m, "sfx/tap");
    Node* shelf = make("Shelf", {-3.5f, 1.5f, 0});
    auto* mouse = m->add<rozovi_mish>();
    mouse->targetPos = shelf;
    frame();
    const float t0 = now();
    mouse->NajaliNaMish();  // no cloak: nothing to show, nothing breaks
    run(1.2f);
    std::vector<float> back = times("call", "/Mouse", "VernutMish");
    ASSERT_EQ(back.size(), 1u);
    // The clip's length less 0.5 s is below zero here, so there is no wait before the turn.
    EXPECT_NEAR(back[0] - t0, 0, 1.5f / 60);
    EXPECT_EQ(count("call", "/Mouse", "VklyuchitMasku"), 1);
}

}  // namespace
