#include "rooms/blue/sini_trusi.h"

#include "platform/input/PointerRouter.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// Two pairs of underpants in a basket, two places on the line above.
struct Washing : test::RoomTest {
    Node* part(const std::string& name, Vec3 at, bool pants, int order) {
        Node* o = make(name, at);
        sprite(o, "", order);
        box(o, {1.5f, 1.5f}, true);
        sound(o, pants ? "sfx/error" : "sfx/pop_in");
        o->add<sini_trusi>()->etoTrusi = pants;
        return o;
    }
    Node *red = nullptr, *blue = nullptr, *hook1 = nullptr, *hook2 = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        hook1 = part("Mesto1", {-2, 3, 0}, false, 0);
        hook2 = part("Mesto2", {2, 3, 0}, false, 0);
        red = part("Trusi1", {-4, -3, 0}, true, 30);
        blue = part("Trusi2", {4, -3, 0}, true, 30);
        frame();
    }
    static Vec2 at(Node* o) { return o->transform().position().xy(); }
    static int order(Node* o) { return o->get<SpriteView>()->drawOrder; }
    static sini_trusi& k(Node* o) { return *o->get<sini_trusi>(); }
};

TEST_F(Washing, DroppedOnNothingTheyFlyBackIn05sAndSound) {
    press(at(red));
    move({0, 0});
    // Carrying adds 100 to the order, 30 to 130, and it stays so during the flight back, so the
    // pants pass in front of the rest.
    EXPECT_EQ(order(red), 130);
    test::expectNear(red->transform().position(), {0, 0, 0}, 1e-3f, "centred on the finger");
    release({0, 0});
    EXPECT_EQ(count("play", "/Trusi1"), 1);
    // Half of the 0.5 s flight from (0, 0) to (-4, -3), so a linear path stands at (-2, -1.5). The
    // 0.27 s further on take it just past the end.
    run(0.25f);
    test::expectNear(red->transform().position(), {-2, -1.5f, 0}, 0.05f, "halfway, linearly");
    EXPECT_EQ(order(red), 130);
    run(0.27f);
    test::expectNear(red->transform().position(), {-4, -3, 0}, 1e-3f);
    EXPECT_EQ(order(red), 30) << "back at its order when the flight ends";
}

TEST_F(Washing, APlaceTakesAnyPairAtOnceAndSounds) {
    drag(at(red), at(hook1));
    EXPECT_TRUE(k(red).droped);
    test::expectNear(red->transform().position(), {-2, 3, 0}, 1e-4f);
    EXPECT_EQ(order(red), 30);
    EXPECT_EQ(order(hook1), 0);
    EXPECT_EQ(count("play", "/Mesto1"), 1);
    EXPECT_EQ(count("play", "/Trusi1"), 0);

    // Off the centre by 0.2 each way but within the place's 1.5 wide box, so the exact (-2, 3)
    // below proves the snap.
    drag(at(blue), {-1.8f, 2.8f});  // the same place takes a second pair
    EXPECT_TRUE(k(blue).droped);
    test::expectNear(blue->transform().position(), {-2, 3, 0}, 1e-4f);
    EXPECT_EQ(count("play", "/Mesto1"), 2);
}

TEST_F(Washing, AHungPairComesBackToItsPlaceAfterAMiss) {
    drag(at(red), at(hook2));
    // Picking up a hung pair and missing must clear droped. The way back leads to (2, 3), not to
    // the basket at (-4, -3).
    drag(at(red), {0, -1});
    EXPECT_FALSE(k(red).droped);
    run(0.55f);
    test::expectNear(red->transform().position(), {2, 3, 0}, 1e-3f, "to where this drag began");
    EXPECT_EQ(order(red), 30);
    drag(at(red), at(hook1));
    test::expectNear(red->transform().position(), {-2, 3, 0}, 1e-4f, "and on to another place");
}

// A drag or a tap on an empty place leaves it as it is, under the room's darkness, and holds
// nothing: the next tap picks a pair at once.
TEST_F(Washing, ADragOrATapOnAPlaceLeavesItAndTheNextTapFree) {
    drag(at(hook2), {0, 0});
    EXPECT_EQ(order(hook2), 0);
    test::expectNear(hook2->transform().position(), {2, 3, 0}, 1e-4f, "a place never moves");
    tap(at(hook2));
    EXPECT_EQ(order(hook2), 0);
    EXPECT_EQ(rt->pointer().heldObject(), nullptr) << "a tap on a place holds nothing";
    tap(at(blue));
    EXPECT_EQ(rt->pointer().heldObject(), blue) << "the next tap picks the pair";
    tap(at(hook2));
    EXPECT_TRUE(k(blue).droped) << "and the one after puts it on the place";
    test::expectNear(blue->transform().position(), {2, 3, 0}, 1e-4f);
}

// A hung pair dragged off and missed flies back onto its place, and the place, under it, still
// takes the next pair dropped there.
TEST_F(Washing, APlaceStillTakesPairsAfterItsPairMissedAndCameBack) {
    drag(at(red), at(hook1));
    drag(at(red), {0, -1});
    run(0.55f);
    test::expectNear(red->transform().position(), {-2, 3, 0}, 1e-3f, "back on its place");
    drag(at(blue), at(hook1));
    EXPECT_TRUE(k(blue).droped);
    test::expectNear(blue->transform().position(), {-2, 3, 0}, 1e-4f, "taken by the place under the pair");
    EXPECT_EQ(count("play", "/Mesto1"), 2);
}

}  // namespace
