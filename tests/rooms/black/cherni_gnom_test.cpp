/*
 * Drives the gnome by direct calls and checks when he yawns: a call while idetSon is set does
 * nothing, a call while he is awake starts animation and sound, and further calls are dropped
 * until MojnoNajat comes after one clip length.
 */
#include "rooms/black/cherni_gnom.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct BlackGnomeTest : test::RoomTest {};

TEST_F(BlackGnomeTest, YawnsUnlessAsleepAndIgnoresTapsUntilHisYawnHasEnded) {
    Node* g = make("Gnome");
    g->add<Animator>();
    const float yawn = sound(g, "voice/cherni/zevaet")->clip->length;
    auto* gnome = g->add<cherni_gnom>();
    frame();
    gnome->idetSon = true;
    gnome->NajaliGnoma();
    EXPECT_EQ(count("trigger", "/Gnome", "zevaet"), 0) << "asleep: nothing";
    EXPECT_EQ(count("play", "/Gnome"), 0);
    gnome->idetSon = false;
    const float t0 = now();
    gnome->NajaliGnoma();
    EXPECT_EQ(count("trigger", "/Gnome", "zevaet"), 1);
    EXPECT_EQ(count("play", "/Gnome"), 1);
    run(yawn - 0.1f);
    gnome->NajaliGnoma();
    EXPECT_EQ(count("trigger", "/Gnome", "zevaet"), 1) << "still yawning";
    // Counting from t0 keeps frame rounding in the run before from shifting this check.
    run(t0 + yawn + 0.05f - now());
    std::vector<float> may = times("call", "/Gnome", "MojnoNajat");
    ASSERT_EQ(may.size(), 1u);
    EXPECT_NEAR(may[0] - t0, yawn, 1.5f / 60) << "after the length of his yawn";
    gnome->NajaliGnoma();
    EXPECT_EQ(count("trigger", "/Gnome", "zevaet"), 2);
}

}  // namespace
