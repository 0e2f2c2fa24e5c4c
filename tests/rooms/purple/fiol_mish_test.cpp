// The purple room's mouse: out 0.7 to the left and unmasked for the length of its sound, then back
// to where it stood before its first frame and masked again; taps while it is out do nothing.
#include "rooms/purple/fiol_mish.h"

#include "conventions/TapGate.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct PurpleMouse : test::RoomTest {
    Node* m = nullptr;
    SpriteView* sr = nullptr;
    fiol_mish* mouseScript = nullptr;
    float len = 0;
    void SetUp() override {
        RoomTest::SetUp();
        m = make("Mish", {5, -1, 0});
        sr = sprite(m, "");
        sr->maskRule = MaskRule::OutsideMask;
        // The length comes from the clip itself, so the timings below follow the asset if it is
        // replaced.
        len = raduga::clipLength(sound(m, "voice/fioletovi/mish"));
        mouseScript = m->add<fiol_mish>();
        frame();
    }
    float x() const { return m->transform().position().x; }
};

TEST_F(PurpleMouse, PeepsOutForItsSoundAndHidesAgain) {
    // Going out and coming home take 0.5 s each; with a clip of 1 s or less the way home would
    // begin before the way out had ended.
    ASSERT_GT(len, 1.0f) << "the clip must outlast the two trips";
    mouseScript->NajaliNaMish();
    EXPECT_EQ(sr->maskRule, MaskRule::None) << "whole while it is out";
    EXPECT_EQ(count("play", "/Mish"), 1);
    run(0.25f);
    EXPECT_NEAR(x(), 5 - 0.35f, 0.03f) << "halfway, linearly";
    run(0.3f);
    EXPECT_NEAR(x(), 4.3f, 1e-4f);
    // 0.55 s have passed, so this stops at len - 0.55, just 0.05 s before the mouse turns for
    // home.
    run(len - 0.5f - 0.55f - 0.05f);
    EXPECT_NEAR(x(), 4.3f, 1e-4f) << "out until the sound's last half second";
    // Now at len - 0.25, about halfway home, near 4.65. The mask must still be off here, as it
    // returns only on arrival.
    run(0.3f);
    EXPECT_GT(x(), 4.35f) << "on its way home";
    EXPECT_LT(x(), 4.95f);
    EXPECT_EQ(sr->maskRule, MaskRule::None);
    run(0.3f);
    EXPECT_NEAR(x(), 5, 1e-4f) << "home as the sound ends";
    EXPECT_EQ(sr->maskRule, MaskRule::OutsideMask);
    EXPECT_EQ(count("call", "/Mish", "VklyuchitMasku"), 1);
}

TEST_F(PurpleMouse, TapsWhileItIsOutDoNothing) {
    mouseScript->NajaliNaMish();
    run(0.2f);
    mouseScript->NajaliNaMish();
    run(0.6f);
    mouseScript->NajaliNaMish();
    // Together with the 0.8 s already run this passes the end of the first sound, so the mouse is
    // home before the last tap.
    run(len);
    EXPECT_EQ(count("play", "/Mish"), 1);
    EXPECT_NEAR(x(), 5, 1e-4f) << "one trip out, not 1.4";
    mouseScript->NajaliNaMish();
    EXPECT_EQ(count("play", "/Mish"), 2) << "home again, it comes out again";
}

// Builds its own runtime because the fixture's SetUp already runs a frame, and here the position
// has to be known before the first one.
TEST(PurpleMouseFirstFrame, ReturnsToWhereItStoodBeforeItsFirstFrame) {
    test::GameRuntime rt;
    Node* m = Objects::create("Mish");
    m->transform().setPosition({2, 0, 0});
    m->add<SpriteView>();
    m->add<SoundPlayer>()->clip = rt->assets().get<SoundClip>("voice/fioletovi/mish");
    auto* mouseScript = m->add<fiol_mish>();
    rt->frame(1.0f / 60);
    // Home was fixed at 2 by then, so the trip must end there and not at 3, where the mouse stands
    // when tapped.
    m->transform().setPosition({3, 0, 0});  // moved after its first frame
    mouseScript->NajaliNaMish();
    rt.run(5);
    EXPECT_NEAR(m->transform().position().x, 2, 1e-4f);
}

}  // namespace
