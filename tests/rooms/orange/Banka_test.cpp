/*
 * Three jars on a shelf are tapped and followed over time, in two kinds of move: a swap with a
 * neighbour, which locks the jars involved, and a step aside and back that takes the mouse along.
 * Waits are counted from the moment of the tap, so the frames already run do not add up to an
 * error.
 */
#include "rooms/orange/Banka.h"

#include <cmath>

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct JarsTest : test::RoomTest {
    Node *shelf = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *mouse = nullptr;
    Banka *ja = nullptr, *jb = nullptr, *jc = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        shelf = make("Shelf", {0, 1, 0});
        auto jar = [&](const char* n, float x) {
            // Positions are given in world space: 1.5 on a shelf at height 1 gives the local
            // height 0.5 that the tests compare with.
            Node* g = make(n, {x, 1.5f, 0}, shelf);
            sound(g, "sfx/orange/banka");
            return g;
        };
        a = jar("A", 0);
        b = jar("B", 1.5f);
        c = jar("C", 3);
        mouse = make("Mouse", {0, 2, 0});
        ja = a->add<Banka>();
        jb = b->add<Banka>();
        jc = c->add<Banka>();
        // The links run one way: A knows B and C, B knows C, and C has no neighbour. A swaps with
        // the first and locks the second too.
        ja->sosedBanka = b;
        ja->sosedBanka2 = c;
        jb->sosedBanka = c;
        frame();
    }
    float x(Node* g) const { return g->transform().localPosition().x; }
};

// The tapped jar goes up, over its neighbour and down in its place in 1.8 s; the three jars take no
// taps meanwhile.
TEST_F(JarsTest, ASwapTakesOnePointEightSecondsAndLocksAllThree) {
    const float t0 = now();
    ja->NajaliNaBanku();
    run(0.6f);
    EXPECT_NEAR(a->transform().localPosition().y, 0.5f + 1.6f, 0.05f) << "lifted";
    // Both taps fall in the middle of the swap and must be lost; had B accepted its own, C would
    // leave 3.
    jb->NajaliNaBanku();
    ja->NajaliNaBanku();
    run(0.6f);
    EXPECT_NEAR(x(a), 1.5f, 0.05f);
    EXPECT_NEAR(x(b), 0, 0.05f);
    EXPECT_NEAR(x(c), 3, 1e-4f) << "the locked jar stays";
    // Stops a frame and a half before 1.8 s; the three frames after it end as far past it, so the
    // unlocking is caught within that window.
    run(t0 + 1.8f - now() - 1.5f / 60);
    EXPECT_TRUE(jc->ujeNajali) << "still locked just before 1.8 s";
    run(3.0f / 60);
    EXPECT_NEAR(a->transform().localPosition().y, 0.5f, 1e-3f) << "down in its neighbour's place";
    EXPECT_FALSE(ja->ujeNajali || jb->ujeNajali || jc->ujeNajali);
    jb->NajaliNaBanku();  // free again: B swaps with C
    run(1.9f);
    // B stood at 0 after the first swap, so this one exchanges 0 and 3.
    EXPECT_NEAR(x(b), 3, 1e-3f);
    EXPECT_NEAR(x(c), 0, 1e-3f);
}

// Two taps, each after the sound: to -2.8 and back, the mouse rolling each way.
TEST_F(JarsTest, TheJamJarStandsAsideAndBackAndTheMouseRollsAlong) {
    jc->mish = mouse;
    const float len = jc->node()->get<SoundPlayer>()->clip->length;
    const float t0 = now();
    jc->BankaUOranjevo();
    run(0.55f);
    jc->BankaUOranjevo();  // its sound still plays
    // The remainder folds the angle into -180 to 180, so its sign tells the direction: 300 degrees
    // reads as -60.
    EXPECT_LT(std::remainder(mouse->transform().rotationZ(), 360.0f), -45) << "rolling clockwise to the left";
    run(t0 + len + 0.7f - now());
    EXPECT_NEAR(x(c), -2.8f, 1e-3f);
    EXPECT_NEAR(mouse->transform().position().x, -2.8f, 1e-3f) << "the mouse rolled to the same number";
    EXPECT_TRUE(jc->ujeNajali) << "standing aside";
    EXPECT_EQ(count("play", "/Shelf/C"), 1);

    const float t1 = now();
    jc->BankaUOranjevo();
    run(0.55f);
    EXPECT_GT(std::remainder(mouse->transform().rotationZ(), 360.0f), 45) << "and the other way back";
    // Waits for the longer of the sound and 1.7 s, since the jar is free again only when both are
    // over.
    run(t1 + std::max(len, 1.7f) - now());
    EXPECT_NEAR(x(c), 3, 1e-3f) << "back at its start";
    EXPECT_NEAR(mouse->transform().position().x, 3, 1e-3f);
    EXPECT_FALSE(jc->ujeNajali);
}

}  // namespace
