/*
 * Follows a mouse that a tap brings out of its burrow: it is shown, grows from half to full size,
 * waits while its sound plays, then shrinks and is hidden. Times are measured against the clip's
 * real length.
 */
#include "rooms/grey/seri_mish.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct Burrow : test::RoomTest {
    seri_mish* burrow = nullptr;
    Node* mouse = nullptr;
    float len = 0;
    void SetUp() override {
        RoomTest::SetUp();
        Node* n = make("Norka");
        len = sound(n, "voice/lightblue/mish")->clip->length;
        mouse = make("Mish", {}, n);
        mouse->transform().setLocalScale({0.5f, 0.5f, 1});
        mouse->setLive(false);
        burrow = n->add<seri_mish>();
        burrow->mish = mouse;
        frame();
    }
    float scale() const { return mouse->transform().localScale().x; }
};

TEST_F(Burrow, TheMouseGrowsWhileItSpeaksShrinksAtTheEndAndHides) {
    ASSERT_GT(len, 1);
    const float t0 = now();
    burrow->NajaliNaNorku();
    EXPECT_TRUE(mouse->liveSelf());
    // Halfway through the 0.3 s growth: 0.5 + 0.5 * 0.15 / 0.3 = 0.75. The tolerance of 0.02 is
    // less than one frame's growth, about 0.028.
    run(0.15f);
    EXPECT_NEAR(scale(), 0.75f, 0.02f) << "from 0.5 towards 1, linearly";
    run(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(mouse->transform().localScale().z, 0) << "the tween's target is (1, 1, 0)";

    burrow->NajaliNaNorku();  // while it is out
    EXPECT_EQ(count("play", "/Norka"), 1);

    run(t0 + len - 0.3f - now() - 1.5f / 60);
    EXPECT_FLOAT_EQ(scale(), 1) << "out until its sound's last 0.3 s";
    // Starting 1.5 frames early, this ends about 0.158 s into the shrinking; the next 0.2 s passes
    // its 0.3 s end.
    run(0.15f + 2.0f / 60);
    EXPECT_LT(scale(), 0.8f);
    EXPECT_TRUE(mouse->liveSelf());
    run(0.2f);
    EXPECT_FALSE(mouse->liveSelf()) << "hidden when it has shrunk";
    EXPECT_FLOAT_EQ(scale(), 0.5f);

    burrow->NajaliNaNorku();  // the next tap works, and it grows from 0.5 again
    EXPECT_EQ(count("play", "/Norka"), 2);
    run(0.15f);
    EXPECT_NEAR(scale(), 0.75f, 0.02f);
}

}  // namespace
