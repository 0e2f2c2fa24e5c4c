/*
 * Checks a stove whose tap toggles the fire at once, while the kettle's steam and animation follow
 * 2 s after lighting. Putting the fire out must also cancel that pending start, including when it
 * is relit straight away.
 */
#include "rooms/grey/seri_pechka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct Stove : test::RoomTest {
    seri_pechka* stove = nullptr;
    Node *fire = nullptr, *steam = nullptr;
    Animator* kettle = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* p = make("Pechka");
        fire = make("Ogon", {}, p);
        steam = make("Dim", {}, p);
        fire->setLive(false);
        steam->setLive(false);
        kettle = make("Chaynik", {}, p)->add<Animator>();
        kettle->setEnabled(false);
        stove = p->add<seri_pechka>();
        stove->ogonPechki = fire;
        stove->dimChaynika = steam;
        stove->animChaynika = kettle;
        frame();
    }
};

TEST_F(Stove, TheKettleSteamsTwoSecondsAfterTheFireIsLit) {
    stove->NajaliNaPechku();
    EXPECT_TRUE(fire->liveSelf());
    // Checks 1.5 frames before the 2 s mark, then half a frame after it.
    run(2 - 1.5f / 60);
    EXPECT_FALSE(steam->liveSelf());
    EXPECT_FALSE(kettle->enabled());
    run(2.0f / 60);
    EXPECT_TRUE(steam->liveSelf());
    EXPECT_TRUE(kettle->enabled());
    stove->NajaliNaPechku();
    EXPECT_FALSE(fire->liveSelf());
    EXPECT_FALSE(steam->liveSelf());
    EXPECT_FALSE(kettle->enabled());
}

TEST_F(Stove, PutOutWithinTwoSecondsTheKettleNeverStarts) {
    stove->NajaliNaPechku();
    run(1.5f);
    stove->NajaliNaPechku();
    run(3);
    EXPECT_FALSE(steam->liveSelf());
    EXPECT_FALSE(kettle->enabled());
}

TEST_F(Stove, LitAgainTheWaitStartsFromTheLastLighting) {
    stove->NajaliNaPechku();
    run(1.5f);
    stove->NajaliNaPechku();
    // Out and lit again with no frame between, so the old delayed start has to be cancelled by the
    // tap itself.
    stove->NajaliNaPechku();
    const float lit = now();
    // 3 s after the first lighting but only 1.5 s after the last.
    run(1.5f);
    EXPECT_FALSE(steam->liveSelf()) << "2 s after the first lighting is not enough";
    run(lit + 2 + 1.0f / 60 - now());
    EXPECT_TRUE(steam->liveSelf());
    // A start surviving from the first lighting would make this 2.
    EXPECT_EQ(count("call", "/Pechka", "VklyuchitChaynik"), 1);
}

}  // namespace
