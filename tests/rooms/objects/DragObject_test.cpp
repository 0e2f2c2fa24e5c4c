#include "rooms/objects/DragObject.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// A toy on the floor, a wall to its right, and a child decoration (one active, one hidden).
struct DragToy : test::RoomTest {
    Node *toy = nullptr, *wall = nullptr, *face = nullptr, *hidden = nullptr;
    PhysicsBody* rb = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* floor = make("Floor", {0, -4.5f, 0});
        box(floor, {16, 1});
        wall = make("Wall", {1, -2, 0});
        box(wall, {0.5f, 5});
        toy = make("Toy", {-3, -3.5f, 0});
        sprite(toy, "red/kubik", 3);
        box(toy, {1.5f, 1.5f});
        rb = toy->add<PhysicsBody>();
        face = make("Face", {-3, -3.5f, 0}, toy);
        sprite(face, "red/knopka", 4);
        hidden = make("Hidden", {-3, -3.5f, 0}, toy);
        sprite(hidden, "red/knopka", 7);
        hidden->setLive(false);
        toy->add<DragObject>();
        run(1);  // settles on the floor
    }
    int order(Node* o) { return o->get<SpriteView>()->drawOrder; }
};

TEST_F(DragToy, CarriedThroughTheWallThenDroppedFromRestAndSolidAgain) {
    Vec2 from = toy->transform().position().xy();
    EXPECT_NEAR(from.y, -3.25f, 0.05f) << "resting on the floor";
    press(from);
    move(from + Vec2{0.2f, 0});
    EXPECT_TRUE(toy->get<DragObject>()->dragging);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_TRUE(toy->get<BodyShape>()->isZone());
    EXPECT_EQ(order(toy), 103);
    EXPECT_EQ(order(face), 104);
    EXPECT_EQ(order(hidden), 7) << "inactive descendants are left alone";

    // A fast swing up and through the wall: the toy follows the finger at the physics rate.
    const Vec2 path[] = {{-1, -2}, {0.5f, -1.5f}, {1, -1.5f}, {3, 0}};
    for (Vec2 p : path) {
        move(p);
        run(0.05f);
    }
    EXPECT_NEAR(toy->transform().position().x, 3, 0.05f) << "passed through the wall";
    EXPECT_NEAR(toy->transform().position().y, 0, 0.05f);

    release({3, 0});
    EXPECT_FALSE(toy->get<DragObject>()->dragging);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(toy->get<BodyShape>()->isZone());
    EXPECT_EQ(order(toy), 3);
    EXPECT_EQ(order(face), 4);
    EXPECT_EQ(order(hidden), 7);
    EXPECT_NEAR(rb->velocity().x, 0, 1e-3f) << "no throw carries over";
    EXPECT_LE(rb->velocity().y, 0.5f);

    run(0.3f);
    EXPECT_NEAR(toy->transform().position().x, 3, 0.02f) << "falls straight down from rest";
    EXPECT_LT(toy->transform().position().y, -0.1f);
    run(2);
    EXPECT_NEAR(toy->transform().position().y, -3.25f, 0.05f) << "lands on the floor: solid again";
}

// Tap to place: the press that carries a picked toy and its release may fall in two frames with no
// physics step between them; the toy still lands where that finger let go, not where it was held.
TEST_F(DragToy, PlacedByATapBetweenTwoPhysicsStepsLandsWhereTheFingerLetGo) {
    tap(toy->transform().position().xy());
    ASSERT_TRUE(toy->get<DragObject>()->dragging) << "picked by the tap";
    run(0.5f);
    const Vec2 to{5, 1};
    for (auto k : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
        rt->input().queue({k, 0, px(to)});
        rt->frame(1e-4f);  // far shorter than a physics step
    }
    EXPECT_FALSE(toy->get<DragObject>()->dragging);
    run(2);
    EXPECT_NEAR(toy->transform().position().x, to.x, 0.05f) << "fell straight down from where it was let go";
    EXPECT_NEAR(toy->transform().position().y, -3.25f, 0.05f);
}

TEST_F(DragToy, WithoutABodyOnlyTheOrderIsLiftedAndLowered) {
    Node* sign = make("Sign", {5, 2, 0});
    sprite(sign, "red/knopka", 2);
    box(sign, {1.6f, 1.6f});
    sign->add<DragObject>();
    frame();
    press({5, 2});
    move({6, 3});
    EXPECT_EQ(order(sign), 102);
    run(0.2f);
    test::expectNear(sign->transform().position(), {5, 2, 0}, 1e-4f, "stays where it is");
    release({6, 3});
    EXPECT_EQ(order(sign), 2);
}

}  // namespace
