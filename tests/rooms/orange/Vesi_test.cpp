/*
 * Moves fruits on and off the pan of the scales and counts the "on" and "off" triggers. A fruit
 * counts once it lies there out of hand, whether it arrived that way or was let go there. The
 * scales remember the newest such fruit, and its leaving is what lifts the pan.
 */
#include "rooms/orange/Vesi.h"

#include "rooms/RoomFixture.h"
#include "rooms/objects/DragObject.h"

using namespace raduga;

namespace {

const Vec3 kAway{10, 0, 0};

struct ScalesTest : test::RoomTest {
    Node* fruit = nullptr;
    DragObject* drag = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* s = make("Scales");
        box(s, {2, 1}, true);
        s->add<Animator>()->controller = controller("orange/vesi");
        make("Chasha", {}, s);
        s->add<Vesi>();
        fruit = makeFruit("Fruit");
        frame();
    }
    Node* makeFruit(const std::string& name) {
        Node* f = make(name, kAway);
        f->add<CircleShape>()->radius = 0.4f;
        // Points at the latest fruit made, so a test that makes a second one must ask the first
        // for its own DragObject.
        drag = f->add<DragObject>();
        return f;
    }
    void put(Node* f, Vec3 p) {
        f->transform().setPosition(p);
        // Two frames let the moved shape's contact begin or end, and the scales react, before
        // anything is counted.
        frame();
        frame();
    }
};

TEST_F(ScalesTest, AFruitCarriedOverThePanDoesNotPressItOneThatLandsDoes) {
    drag->dragging = true;
    put(fruit, {0, 0, 0});
    EXPECT_EQ(count("trigger", "/Scales", "on"), 0);
    put(fruit, kAway);
    drag->dragging = false;
    put(fruit, {0, 0, 0});
    EXPECT_EQ(count("trigger", "/Scales", "on"), 1);
    put(fruit, kAway);
    // Still one in all, so the carried fruit's leaving earlier sent no "off" of its own.
    EXPECT_EQ(count("trigger", "/Scales", "off"), 1);
}

// Carried onto the pan and let go there: the contact began in hand, and the release is the landing.
TEST_F(ScalesTest, AFruitLetGoOnThePanPressesIt) {
    Node* other = makeFruit("Resting");
    frame();
    // A full press and lift by another fruit first, leaving both counts at 1 before the carried
    // one arrives.
    put(other, {0.5f, 0, 0});
    put(other, kAway);
    ASSERT_EQ(count("trigger", "/Scales", "off"), 1);
    DragObject* carried = fruit->get<DragObject>();
    carried->dragging = true;
    put(fruit, {0, 0, 0});
    EXPECT_EQ(count("trigger", "/Scales", "on"), 1) << "only the first one so far";
    // The fruit does not move here, so no new contact begins; the scales have to notice the change
    // of the flag during the contact they already have.
    carried->dragging = false;
    frame();
    frame();
    EXPECT_EQ(count("trigger", "/Scales", "on"), 2) << "let go on the pan";
    frame();
    EXPECT_EQ(count("trigger", "/Scales", "on"), 2) << "pressed once";
    put(fruit, kAway);
    EXPECT_EQ(count("trigger", "/Scales", "off"), 2);
}

// A second fruit that lands replaces the first: only the newer one's leaving lifts the pan.
TEST_F(ScalesTest, TheNewestFruitOnThePanIsTheOneThatCounts) {
    Node* second = makeFruit("Second");
    frame();
    // Half a unit to each side: with a radius of 0.4 both fruits fit on the pan, 2 wide, without
    // touching each other.
    put(fruit, {-0.5f, 0, 0});
    put(second, {0.5f, 0, 0});
    EXPECT_EQ(count("trigger", "/Scales", "on"), 2);
    put(fruit, kAway);
    EXPECT_EQ(count("trigger", "/Scales", "off"), 0) << "the older one leaving changes nothing";
    put(second, kAway);
    EXPECT_EQ(count("trigger", "/Scales", "off"), 1);
}

TEST_F(ScalesTest, ThingsWithoutTheGenericDragAreNoFruit) {
    Node* hand = make("Hand", kAway);
    // A solid box put down just as a fruit would be, but with no DragObject on it.
    box(hand, {0.5f, 0.5f}, false);
    frame();
    put(hand, {0, 0, 0});
    EXPECT_EQ(count("trigger", "/Scales", "on"), 0);
}

}  // namespace
