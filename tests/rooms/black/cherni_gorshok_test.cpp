#include "rooms/black/cherni_gorshok.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// The pot at the origin with its two flowers starting small; the can "sliv" and a ball "myach"
// wait beside it and are moved onto it and away.
struct BlackPotTest : test::RoomTest {
    Node *flower = nullptr, *small = nullptr, *can = nullptr, *ball = nullptr;
    const Vec2 away{6, 0};

    void SetUp() override {
        RoomTest::SetUp();
        Node* p = make("Pot");
        box(p, {2, 2}, true);
        flower = make("Flower", {}, p);
        small = make("Small", {}, p);
        for (Node* f : {flower, small}) f->transform().setLocalScale({0.1f, 0.1f, 1});
        auto* pot = p->add<cherni_gorshok>();
        pot->cvetok = flower;
        pot->cvetochek = small;
        can = make("sliv", {away.x, away.y, 0});
        box(can, {1, 1}, true);
        ball = make("myach", {-away.x, away.y, 0});
        box(ball, {1, 1}, true);
        frame();
    }
    void put(Node* o, Vec2 at) { o->transform().setPosition({at.x, at.y, 0}); }
    float grown(Node* f) const { return f->transform().localScale().x; }
};

TEST_F(BlackPotTest, TheFlowerGrowsOnlyWhileSlivTouchesAndTheSmallOneAfterIt) {
    put(can, {0, 0});
    run(1.0f);
    put(can, away);
    run(0.1f);
    EXPECT_NEAR(grown(flower), 0.1f + 0.9f / 3, 0.03f) << "a third of the way in 1 s";
    const float paused = grown(flower);
    run(2);
    EXPECT_FLOAT_EQ(grown(flower), paused) << "waits while nothing touches";
    EXPECT_FLOAT_EQ(grown(small), 0.1f);
    put(can, {0, 0});
    run(2.1f);  // the rest of the 3 s, and a little
    EXPECT_NEAR(grown(flower), 1, 1e-4f);
    EXPECT_EQ(count("call", "/Pot", "EstCvetok"), 1);
    run(0.5f);  // some 0.6 s since the big one was full-grown
    EXPECT_NEAR(grown(small), 0.1f + 0.9f * 0.6f, 0.06f) << "the small one follows, over 1 s";
    put(can, away);
    run(1);
    const float smallPaused = grown(small);
    EXPECT_LT(smallPaused, 1);
    put(can, {0, 0});
    run(1);
    EXPECT_NEAR(grown(small), 1, 1e-4f);
    put(can, away);
    run(0.2f);
    put(can, {0, 0});
    run(0.5f);
    EXPECT_NEAR(grown(flower), 1, 1e-4f) << "full-grown, further contacts change nothing";
    EXPECT_NEAR(grown(small), 1, 1e-4f);
}

TEST_F(BlackPotTest, AnythingNotNamedSlivNeitherStartsNorPausesNorResumes) {
    put(ball, {0, 0});
    run(1);
    EXPECT_FLOAT_EQ(grown(flower), 0.1f) << "no start";
    put(can, {0, 0});
    run(0.5f);
    put(ball, {-away.x, away.y});  // the ball leaves: no pause
    run(0.5f);
    EXPECT_NEAR(grown(flower), 0.1f + 0.9f / 3, 0.03f) << "1 s of sliv, unpaused by the ball";
    put(can, away);
    run(0.1f);
    const float paused = grown(flower);
    put(ball, {0, 0});  // the ball again: no resume
    run(1);
    EXPECT_FLOAT_EQ(grown(flower), paused);
}

}  // namespace
