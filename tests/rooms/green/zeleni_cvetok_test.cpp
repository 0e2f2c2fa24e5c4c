/*
 * Runs the flower with its real controller, so that the clip itself, and not the test, opens the
 * tap gate.
 */
#include "rooms/green/zeleni_cvetok.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct FlowerTest : test::RoomTest {};

// The flower's own clip clears the gate: taps while it dances are dropped.
TEST_F(FlowerTest, DancesOnceUntilItsClipSaysItMayBeTappedAgain) {
    Node* f = make("Flower");
    sound(f, "sfx/green/cvetok");
    f->add<Animator>()->controller = controller("green/cvetok");
    auto* flower = f->add<zeleni_cvetok>();
    frame();
    flower->NajaliCvetok();
    // Taps at 0.3 to 1.5 s are all dropped. The clip's call must come after the last of them and
    // before 1.7 s.
    for (int i = 0; i < 5; ++i) {
        run(0.3f);
        flower->NajaliCvetok();
    }
    EXPECT_EQ(count("trigger", "/Flower", "on"), 1);
    EXPECT_EQ(count("play", "/Flower"), 1);
    run(0.2f);
    ASSERT_EQ(count("call", "/Flower", "MojnoNajat"), 1);
    flower->NajaliCvetok();
    EXPECT_EQ(count("trigger", "/Flower", "on"), 2);
}

}  // namespace
