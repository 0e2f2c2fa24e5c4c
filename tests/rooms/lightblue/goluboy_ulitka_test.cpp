/*
 * Puts a snail with two child eyes and a sleeping mouse through timed frames. Figures are reported
 * to the snail until the mouse wakes, speaks and fades, while the eyes turn to it and then rest.
 * The last test drives the eyes directly, with a piece to follow and a call to send them back.
 */
#include "rooms/lightblue/goluboy_ulitka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct Snail : test::RoomTest {
    goluboy_ulitka* snail = nullptr;
    Node *mouse = nullptr, *left = nullptr, *right = nullptr;
    float voice = 0;
    void SetUp() override {
        RoomTest::SetUp();
        Node* s = make("Snail");
        left = make("L", {-0.3f, 1, 0}, s);
        right = make("R", {0.3f, 1, 0}, s);
        mouse = make("Mouse", {4, 0, 0});
        sprite(mouse, "", 3);
        SoundPlayer* a = sound(mouse, "sfx/giggle");
        a->playOnWake = true;
        voice = a->clip->length;
        // Put to sleep before the first frame, so the play-on-wake giggle waits until the snail
        // wakes the mouse.
        mouse->setLive(false);
        snail = s->add<goluboy_ulitka>();
        snail->lZrachok = left;
        snail->pZrachok = right;
        snail->mish = mouse;
        frame();
    }
};

TEST_F(Snail, TheSixthFigureBringsTheMouseOutOnceAndItFadesAfterItsVoice) {
    // The waits below need a voice this long: 0.2 s is spent before the wait that stops 0.05 s
    // short of its end, so a 0.3 s voice would leave just 0.05 s to run.
    ASSERT_GT(voice, 0.3f);
    for (int i = 0; i < 5; ++i) snail->PostaviliFiguru();
    EXPECT_FALSE(mouse->liveSelf()) << "five are not enough";

    const float t0 = now();
    snail->PostaviliFiguru();
    EXPECT_TRUE(mouse->liveSelf());
    EXPECT_TRUE(mouse->get<SoundPlayer>()->isPlaying());
    run(0.2f);
    EXPECT_GT(right->transform().position().x, 0.3f + 0.07f) << "the eyes look at the mouse";

    run(t0 + voice - now() - 0.05f);
    EXPECT_FLOAT_EQ(mouse->get<SpriteView>()->color.a, 1) << "whole while it speaks";
    // 0.25 s past the voice, partway through the fade; the next 0.3 s makes it 0.55 s, when the
    // mouse must be fully transparent.
    run(0.3f);
    const float a = mouse->get<SpriteView>()->color.a;
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 1);
    run(0.3f);
    EXPECT_FLOAT_EQ(mouse->get<SpriteView>()->color.a, 0);
    run(0.25f);
    test::expectNear(right->transform().position(), {0.3f, 1, 0}, 1e-4f, "the eyes rest after the fade");

    snail->PostaviliFiguru();  // a seventh
    run(1);
    EXPECT_FLOAT_EQ(mouse->get<SpriteView>()->color.a, 0) << "the mouse comes once a visit";
    EXPECT_EQ(count("play", "/Mouse"), 1);
}

TEST_F(Snail, EyesFollowInWorldSpaceAndComeBackIn02s) {
    Node* piece = make("Piece", {-0.3f, 1 + 10, 0});  // straight above the left eye
    snail->NacahatSlejku(piece);
    frame();
    test::expectNear(left->transform().position(), {-0.3f, 1 + snail->limit, 0}, 1e-4f, "up, to the limit");
    snail->VernutGlaza();
    // Now far below the eye: if it were still followed, the eye would drop under its rest height
    // of 1.
    piece->transform().setPosition({0, -10, 0});
    run(0.1f);
    EXPECT_GT(left->transform().position().y, 1) << "not following any more, on the way back";
    run(0.12f);
    test::expectNear(left->transform().position(), {-0.3f, 1, 0}, 1e-4f);
}

}  // namespace
