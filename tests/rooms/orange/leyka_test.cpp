/*
 * Drives a watering can through press, move and release in a scene built by hand, and checks its
 * spout's particles, its sound, tilt and draw order. The fixture wires everything up before its
 * first frame; the test then follows one drag from the pick-up to the return.
 */
#include "rooms/orange/leyka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct CanTest : test::RoomTest {
    Node* can = nullptr;
    Sparks* water = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        can = make("Can", {3, -2, 0});
        sprite(can, "", 35);
        box(can, {2, 1.5f}, true);
        sound(can, "sfx/orange/voda")->loop = true;
        Node* spout = make("sliv", {1, 0.5f, 0}, can);
        water = spout->add<Sparks>();
        can->add<leyka>()->ps = Ref<Sparks>(water);
        frame();
    }
};

// Held, it tips and pours and keeps its grip; let go, it stops pouring at once and is home and
// back in its order 0.5 s later.
TEST_F(CanTest, PoursWhileHeldAndFliesHomeDry) {
    press({3.5f, -2});
    move({3.4f, -1.8f});
    EXPECT_TRUE(water->isPlaying());
    EXPECT_TRUE(can->get<SoundPlayer>()->isPlaying());
    EXPECT_EQ(can->get<SpriteView>()->drawOrder, 135);
    // The grip is the offset at the first move, not at the press: (3.4, -1.8) less (3, -2) is
    // (0.4, 0.2), so a finger at (1.4, 0.2) holds the can at (1, 0).
    move({1.4f, 0.2f});
    run(0.5f);
    EXPECT_NEAR(can->transform().rotationZ(), -30, 0.5f) << "tipped";
    test::expectNear(can->transform().position(), {1.0f, 0.0f, 0}, 1e-3f, "held where it was picked up");
    release({1.4f, 0.2f});
    EXPECT_FALSE(water->isPlaying());
    EXPECT_FALSE(can->get<SoundPlayer>()->isPlaying());
    run(0.45f);
    EXPECT_EQ(can->get<SpriteView>()->drawOrder, 135) << "lowered only once it is home";
    run(0.1f);
    test::expectNear(can->transform().position(), {3, -2, 0}, 1e-3f, "home");
    EXPECT_NEAR(can->transform().rotationZ(), 0, 1e-3f);
    EXPECT_EQ(can->get<SpriteView>()->drawOrder, 35);
}

}  // namespace
