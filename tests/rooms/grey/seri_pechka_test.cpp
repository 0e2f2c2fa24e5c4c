/*
 * Checks a stove whose tap lights or puts out the fire, with the kettle's steam and animation
 * following two seconds after lighting. The fixture starts with fire and steam inactive and the
 * kettle's animator disabled. The tests differ in when the next tap comes: after the kettle has
 * started, before it, or twice in a row to restart the wait.
 */
#include "rooms/grey/seri_pechka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct Stove : test::RoomTest {
    seri_pechka* stove = nullptr;
    GameObject *fire = nullptr, *steam = nullptr;
    Animator* kettle = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        GameObject* p = make("Pechka");
        fire = make("Ogon", {}, p);
        steam = make("Dim", {}, p);
        fire->setActive(false);
        steam->setActive(false);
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
    EXPECT_TRUE(fire->activeSelf());
    // 1.5 frames short of the two seconds; the next two frames cross the mark.
    run(2 - 1.5f / 60);
    EXPECT_FALSE(steam->activeSelf());
    EXPECT_FALSE(kettle->enabled());
    run(2.0f / 60);
    EXPECT_TRUE(steam->activeSelf());
    EXPECT_TRUE(kettle->enabled());
    stove->NajaliNaPechku();
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_FALSE(steam->activeSelf());
    EXPECT_FALSE(kettle->enabled());
}

TEST_F(Stove, PutOutWithinTwoSecondsTheKettleNeverStarts) {
    stove->NajaliNaPechku();
    run(1.5f);
    stove->NajaliNaPechku();
    // 4.5 s after lighting, well past the moment the cancelled start was due.
    run(3);
    EXPECT_FALSE(steam->activeSelf());
    EXPECT_FALSE(kettle->enabled());
}

TEST_F(Stove, LitAgainTheWaitStartsFromTheLastLighting) {
    stove->NajaliNaPechku();
    run(1.5f);
    stove->NajaliNaPechku();
    // The first tap puts the fire out and this one lights it again, so the wait must begin anew
    // here.
    stove->NajaliNaPechku();
    const float lit = now();
    run(1.5f);
    EXPECT_FALSE(steam->activeSelf()) << "2 s after the first lighting is not enough";
    run(lit + 2 + 1.0f / 60 - now());
    EXPECT_TRUE(steam->activeSelf());
    // One recorded call shows that the first lighting's pending start was dropped and didn't run
    // as well.
    EXPECT_EQ(count("call", "/Pechka", "VklyuchitChaynik"), 1);
}

}  // namespace
