/*
 * Carries a food box over a feeding place and away, and checks its tilt, the food it shows, its
 * sound and the triggers sent to the fish. The box tells the place by the tag of the zone it
 * meets, so the fixture sets up one zone with the right tag and one with another. The tests differ
 * in where the box is let go: off the place, over it, or on the way and then caught again.
 */
#include "rooms/pink/rozovi_korm.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// The food box on a shelf at (-4, 2); the fish's feeding place at (4, 1); a stray zone with another
// tag at (0, -3).
struct FoodTest : test::RoomTest {
    Node *boxObj = nullptr, *food = nullptr;
    SoundPlayer* aus = nullptr;
    rozovi_korm* korm = nullptr;
    const Vec2 home{-4, 2}, place{4, 1}, stray{0, -3};

    void SetUp() override {
        RoomTest::SetUp();
        Node* fish = make("Fish");
        fish->add<Animator>();
        Node* zone = make("Place", {place.x, place.y, 0});
        zone->setTag("MestoKormaRibki");
        box(zone, {2, 1}, true);
        Node* other = make("Stray", {stray.x, stray.y, 0});
        other->setTag("RotGnoma");
        box(other, {2, 1}, true);
        boxObj = make("Box", {home.x, home.y, 0});
        sprite(boxObj, "rooms/rozovi/korobka", 5);
        box(boxObj, {1.5f, 1.8f}, true);
        aus = sound(boxObj, "voice/rozovi/ribka");
        food = make("Food", {}, boxObj);
        food->setLive(false);
        korm = boxObj->add<rozovi_korm>();
        korm->korm = food;
        korm->ribkaAnim = fish->get<Animator>();
        frame();
    }
};

TEST_F(FoodTest, OverTheFeedingPlaceItTipsAndFeedsAndAwayFromItAllIsUndone) {
    press(home);
    move(home + Vec2{0.5f, 0});
    move(stray);  // another tag: nothing
    run(0.3f);
    EXPECT_FALSE(food->liveSelf());
    EXPECT_EQ(count("trigger", "/Fish"), 0);
    move(place);
    // The finger was 0.5 to the side of the box at the first move, yet the box now lies exactly
    // under it: this drag keeps no grip offset.
    test::expectNear(boxObj->transform().position(), {place.x, place.y, 0}, 1e-3f, "centred on the finger");
    run(0.6f);
    EXPECT_NEAR(boxObj->transform().rotationZ(), 35, 0.01f);
    EXPECT_TRUE(food->liveSelf());
    EXPECT_EQ(count("trigger", "/Fish", "eda"), 1);
    EXPECT_TRUE(aus->isPlaying());
    move(place + Vec2{0, 3});  // off the place, still held
    run(0.6f);
    EXPECT_NEAR(boxObj->transform().rotationZ(), 0, 0.01f);
    EXPECT_FALSE(food->liveSelf());
    EXPECT_EQ(count("trigger", "/Fish", "off"), 1);
    EXPECT_FALSE(aus->isPlaying());
    release(place + Vec2{0, 3});
    // Half of the 0.5 s flight. At an even pace from x 4 to -4 the box would be near 0, well to
    // the right of the -3 asked for.
    run(0.25f);
    EXPECT_GT(boxObj->transform().position().x, home.x + 1) << "on its way, not there at once";
    run(0.3f);
    test::expectNear(boxObj->transform().position(), {home.x, home.y, 0}, 1e-3f, "home in 0.5 s");
}

TEST_F(FoodTest, LetGoOverThePlaceItGoesHomeAndStopsFeedingOnTheWay) {
    press(home);
    move(home + Vec2{0.5f, 0});
    move(place);
    run(0.6f);
    release(place);
    // No finger takes the box off the place here; the flight itself does, and that must end the
    // feeding once.
    run(0.6f);
    test::expectNear(boxObj->transform().position(), {home.x, home.y, 0}, 1e-3f, "home");
    EXPECT_FALSE(food->liveSelf());
    EXPECT_EQ(count("trigger", "/Fish", "off"), 1);
    // The box starts to right itself only when it leaves the place, some time after the release,
    // so the tilt may need longer than the flight.
    run(0.5f);
    EXPECT_NEAR(boxObj->transform().rotationZ(), 0, 0.01f);
}

TEST_F(FoodTest, CaughtOnItsWayHomeItStaysInTheHand) {
    press(home);
    move(home + Vec2{0.5f, 0});
    move({0, 2});
    release({0, 2});
    run(0.2f);
    const Vec3 caught = boxObj->transform().position();
    press({caught.x, caught.y});
    move({caught.x, caught.y + 0.5f});
    move({1, 3});
    // The catch came 0.2 s into the 0.5 s flight. The other 0.3 s would run out within this wait,
    // so a flight still going on would pull the box out of the hand.
    run(0.5f);
    test::expectNear(boxObj->transform().position(), {1, 3, 0}, 1e-3f, "held where the finger is");
    release({1, 3});
    run(0.6f);
    test::expectNear(boxObj->transform().position(), {home.x, home.y, 0}, 1e-3f, "and home after the second release");
}

}  // namespace
