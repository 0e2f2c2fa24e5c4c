/*
 * Checks trigger contacts, body movement and point queries by running real frames of the runtime.
 * Tests place boxes and other shapes, advance by fixed steps or 1/60 s frames, and compare what
 * the touch scripts wrote to a shared log. Both sides of a contact write to it, so the expected
 * lists also fix the order of the two calls. The log has to be cleared between phases, because
 * entries otherwise pile up across steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

std::vector<std::string> g_log;

/// Logs its contacts as "Self+Other" (enter), "Self=Other" (stay), "Self-Other" (exit).
class Toucher : public Script, public DragStartHandler, public DragHandler {
public:
    // Off by default, so tests that step several times during a contact need to list only enters
    // and exits.
    bool logStays = false;
    void onZoneEnter(BodyShape& o) override { g_log.push_back(me() + "+" + o.node()->name()); }
    void onZoneStay(BodyShape& o) override {
        if (logStays) g_log.push_back(me() + "=" + o.node()->name());
    }
    void onZoneExit(BodyShape& o) override { g_log.push_back(me() + "-" + o.node()->name()); }
    // Centre on the pointer while dragged.
    void onDragStart(PointerEvent& e) override { onDragMove(e); }
    void onDragMove(PointerEvent& e) override { transform().setPosition(e.pressCamera->screenToWorld(e.position)); }
    std::string me() const { return node()->name(); }
    static void reflect(TypeBuilder<Toucher>&) {}
};

struct PhysicsTest : ::testing::Test {
    void SetUp() override {
        registerPlatformTypes();
        Registry::instance().add<Toucher>("Toucher");
        g_log.clear();
        Objects::create("Camera")->add<Camera>();
    }
    // The size is the full width and height, so a box of width 2 reaches 1 to each side. No body
    // is added: the collider stays static unless the test adds one. Without the script the box
    // writes nothing to the log itself.
    Node* box(const std::string& n, Vec2 at, Vec2 size, bool trigger, bool script = true) {
        Node* o = Objects::create(n);
        o->transform().setPosition(Vec3(at));
        auto* c = o->add<BoxShape>();
        c->size = size;
        c->setZone(trigger);
        if (script) o->add<Toucher>();
        return o;
    }
    // Each frame advances by exactly one fixed step of time; 50 of them make a second.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) rt->frame(Runtime::kFixedStep);
    }
    test::TestRuntime rt;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsTest, DraggingAPieceIntoATriggerZoneStartsAndEndsAContact) {
    box("Mouth", {4, 0}, {2, 2}, true);
    Node* cookie = box("Cookie", {-4, 0}, {1, 1}, false);
    cookie->add<PhysicsBody>()->setKinematic(true);
    step();
    EXPECT_TRUE(g_log.empty());
    auto send = [&](InputEvent::Kind k, Vec2 world) {
        // The view centre is at pixel (800, 500) with 100 pixels to a unit, so world (-4, 0) is
        // sent as (400, 500).
        rt->input().queue({k, 0, Vec2{800 + world.x * 100, 500 + world.y * 100}});
        rt->frame(1.f / 60);
    };
    send(InputEvent::Kind::Press, {-4, 0});
    // The mouth spans x from 3 to 5 and the cookie is 0.5 to each side, so they meet near x = 2.5.
    // The later moves stay inside and must not log a second enter.
    for (float x = -3.5f; x <= 4.01f; x += 0.5f) send(InputEvent::Kind::Move, {x, 0});
    EXPECT_EQ(g_log, (Log{"Mouth+Cookie", "Cookie+Mouth"}));
    g_log.clear();
    for (float x = 4; x >= -1.01f; x -= 0.5f) send(InputEvent::Kind::Move, {x, 0});
    send(InputEvent::Kind::Release, {-1, 0});
    EXPECT_EQ(g_log, (Log{"Mouth-Cookie", "Cookie-Mouth"}));
}

TEST_F(PhysicsTest, ObjectsMovedByTheirTransformsCarryTheirColliders) {
    // As a tween does: a new position every frame. A static collider (no rigid body) takes part too.
    box("Zone", {0, 0}, {2, 2}, true);
    Node* parent = Objects::create("Carrier");
    Node* leaf = box("Leaf", {0, 0}, {0.5f, 0.5f}, false);
    leaf->setParent(parent, false);
    parent->transform().setPosition({-5, 0, 0});
    Log seen;
    for (int f = 0; f <= 100; ++f) {
        parent->transform().setPosition({-5 + 0.1f * static_cast<float>(f), 0, 0});
        rt->frame(1.f / 60);
        // The frame number goes in front, as in "37:Zone+Leaf", so that each contact can be dated
        // after the loop.
        for (auto& s : g_log) seen.push_back(std::to_string(f) + ":" + s);
        g_log.clear();
    }
    // Leaf (half width 0.25) meets the zone (half width 1) when x reaches -1.25, leaves after 1.25.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].substr(seen[0].find(':')), ":Zone+Leaf");
    EXPECT_EQ(seen[2].substr(seen[2].find(':')), ":Zone-Leaf");
    // stoi stops at the colon and so returns just the frame number. Entries 0 and 1 are the two
    // sides of the enter, 2 and 3 those of the exit.
    int enterFrame = std::stoi(seen[0]), exitFrame = std::stoi(seen[2]);
    // At 0.1 a frame from -5, x is -1.3 in frame 37 and -1.2 in frame 38; on the way out it is 1.2
    // in frame 62 and 1.3 in frame 63. Frames of 1/60 s do not line up with fixed steps of 1/50 s,
    // hence the tolerance of one.
    EXPECT_NEAR(enterFrame, 37, 1);
    EXPECT_NEAR(exitFrame, 63, 1);
}

TEST_F(PhysicsTest, ATweenCarriesAColliderIntoAndOutOfATriggerZone) {
    box("Mouth", {0, 0}, {1, 1}, true);
    Node* spoon = box("Spoon", {-4, 0}, {0.5f, 0.5f}, false);
    spoon->add<PhysicsBody>()->setKinematic(true);
    Tween::move(spoon, {0, 0, 0}, 0.5f);
    // Runs past the tween's 0.5 s so that the spoon has arrived. It stops at the mouth's centre,
    // which is why only the enter is logged until the second tween.
    rt.run(0.6f);
    EXPECT_EQ(g_log, (Log{"Mouth+Spoon", "Spoon+Mouth"}));
    g_log.clear();
    Tween::move(spoon, {4, 0, 0}, 0.5f);
    rt.run(0.6f);
    EXPECT_EQ(g_log, (Log{"Mouth-Spoon", "Spoon-Mouth"}));
    EXPECT_NEAR(spoon->transform().position().x, 4, 1e-4) << "the body does not pull the tweened object back";
}

TEST_F(PhysicsTest, EnterThenStaysThenExitForEachSide) {
    Node* a = box("A", {0, 0}, {1, 1}, true);
    a->get<Toucher>()->logStays = true;
    Node* b = box("B", {5, 0}, {1, 1}, false);
    b->get<Toucher>()->logStays = true;
    step();
    b->transform().setPosition({0.5f, 0, 0});
    step(3);
    b->transform().setPosition({5, 0, 0});
    step(2);
    // Of the three overlapping steps the first gives the enter alone and the other two a stay
    // each. Of the last two steps the first gives the exit and the second nothing.
    EXPECT_EQ(g_log, (Log{"A+B", "B+A", "A=B", "B=A", "A=B", "B=A", "A-B", "B-A"}));
}

TEST_F(PhysicsTest, TwoSolidCollidersHaveNoTriggerContactUntilOneBecomesATrigger) {
    box("A", {0, 0}, {1, 1}, false);
    Node* b = box("B", {0.5f, 0}, {1, 1}, false);
    step(2);
    EXPECT_TRUE(g_log.empty());
    // The boxes already overlap and nothing moves: changing the flag alone has to start the
    // contact, and changing it back has to end it.
    b->get<BoxShape>()->setZone(true);
    step();
    EXPECT_EQ(g_log, (Log{"A+B", "B+A"}));
    g_log.clear();
    b->get<BoxShape>()->setZone(false);
    step();
    EXPECT_EQ(g_log, (Log{"A-B", "B-A"}));
}

// A always hears the exit. B hears it only when just its collider is disabled, since its node and
// script are then still live; a deactivated or destroyed B gets no call.
TEST_F(PhysicsTest, ContactEndsWhenAnObjectIsDisabledOrDestroyed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and receive B as
        // an argument.
        void (*end)(Node* b);
        Log expected;
    };
    const Case cases[] = {
        {"object deactivated", [](Node* b) { b->setLive(false); }, {"A-B"}},
        {"collider disabled", [](Node* b) { b->get<BoxShape>()->setEnabled(false); }, {"A-B", "B-A"}},
        {"destroyed at the end of the frame", [](Node* b) { Objects::destroy(b); }, {"A-B"}},
        {"destroyed at once", [](Node* b) { Objects::destroyNow(b); }, {"A-B"}},
    };
    for (const Case& c : cases) {
        Node* a = box("A", {0, 0}, {1, 1}, true);
        Node* b = box("B", {0.2f, 0}, {1, 1}, false);
        // Tells after the case whether B still exists: the two destroying cases leave it empty,
        // the other two leave a node that has to be removed below.
        ObjRef hb = b;
        step();
        ASSERT_EQ(g_log, (Log{"A+B", "B+A"})) << c.name;
        g_log.clear();
        c.end(b);
        // Two steps, because a node given to Objects::destroy lives until the end of the frame and
        // its exit may follow in the next one.
        step(2);
        EXPECT_EQ(g_log, c.expected) << c.name;
        g_log.clear();
        // Clears the scene for the next case, which reuses the same names and places. The step
        // afterwards also checks that removing the leftovers logs no late exit.
        Objects::destroyNow(a);
        if (hb) Objects::destroyNow(hb.get());
        step();
        EXPECT_TRUE(g_log.empty()) << c.name;
    }
}

TEST_F(PhysicsTest, PartsOfOneObjectDoNotTouchEachOther) {
    Node* gnome = box("Gnome", {0, 0}, {3, 3}, false);
    Node* mouth = box("Mouth", {0, 0.5f}, {1, 1}, true);
    mouth->setParent(gnome);
    Node* cookie = box("Cookie", {0, 0.5f}, {0.5f, 0.5f}, false);
    step();
    // All three boxes overlap. Gnome and Cookie are both solid, so they make no trigger contact,
    // and Mouth is a child of Gnome, so that pair is left out as well. Only Mouth and Cookie
    // remain.
    EXPECT_EQ(g_log, (Log{"Mouth+Cookie", "Cookie+Mouth"}));
    (void)cookie;
}

TEST_F(PhysicsTest, AReenabledColliderStartsAContactAgain) {
    box("A", {0, 0}, {1, 1}, true);
    Node* b = box("B", {0.2f, 0}, {1, 1}, false);
    step();
    b->setLive(false);
    step();
    // Drops the first enter and the exit caused by the deactivation, so what follows comes from
    // the reactivation alone.
    g_log.clear();
    b->setLive(true);
    step();
    EXPECT_EQ(g_log, (Log{"A+B", "B+A"}));
}

TEST_F(PhysicsTest, KinematicBodiesMoveToAPointAndByVelocity) {
    Node* o = box("K", {0, 0}, {1, 1}, false, false);
    auto* rb = o->add<PhysicsBody>();
    rb->setBodyType(BodyType::Kinematic);
    step();
    // The whole distance is covered in the one step that follows, whatever its length.
    rb->moveTo({3, -2});
    step();
    EXPECT_NEAR(o->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(o->transform().position().y, -2, 1e-4);
    step(5);  // the move does not keep going
    EXPECT_NEAR(o->transform().position().x, 3, 1e-4);

    rb->setVelocity({2, 0});
    rb->setAngularVelocity(90);
    // At 2 units a second x goes from 3 to 5, and at 90 degrees a second the rotation goes from 0
    // to 90. Kinematic bodies keep their set velocity, so both read back unchanged.
    step(50);  // one second
    EXPECT_NEAR(o->transform().position().x, 5, 1e-3);
    EXPECT_NEAR(o->transform().position().y, -2, 1e-3);
    EXPECT_NEAR(o->transform().rotationZ(), 90, 1e-2);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5);
    EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3);
}

TEST_F(PhysicsTest, MovePositionSweepsThroughATriggerOnItsWay) {
    box("Zone", {3, 0}, {1, 1}, true);
    Node* o = box("K", {0, 0}, {0.5f, 0.5f}, false);
    auto* rb = o->add<PhysicsBody>();
    rb->setKinematic(true);
    step();
    // The target is the zone's centre, 3 units away in a single step; the enter must be logged in
    // that same step.
    rb->moveTo({3, 0});
    step();
    EXPECT_EQ(g_log, (Log{"Zone+K", "K+Zone"}));
}

TEST_F(PhysicsTest, DynamicBodiesFallAndLandOnSolidGround) {
    Node* ground = box("Ground", {0, -3}, {10, 1}, false, false);
    (void)ground;
    Node* ball = Objects::create("Ball");
    ball->transform().setPosition({0, 2, 0});
    ball->add<CircleShape>()->radius = 0.5f;
    auto* rb = ball->add<PhysicsBody>();
    step(10);  // 0.2 s of free fall: y = 2 - 9.81 * t^2 / 2 (give or take the integrator)
    EXPECT_NEAR(ball->transform().position().y, 2 - 9.81f * 0.2f * 0.2f / 2, 0.05f);
    // Free fall gives about 9.81 * 0.2 = 1.96 downwards, so the limit leaves room for the
    // integrator.
    EXPECT_LT(rb->velocity().y, -1.5f);
    // Four seconds, ample for the fall of 4 units and for the ball to settle.
    step(200);
    // Resting on the ground's top (y = -2.5) with its radius.
    EXPECT_NEAR(ball->transform().position().y, -2.0f, 0.05f);
}

TEST_F(PhysicsTest, SwitchingBodyTypeAtRunTime) {
    Node* o = box("O", {0, 0}, {1, 1}, false, false);
    auto* rb = o->add<PhysicsBody>();
    rb->setBodyType(BodyType::Static);
    step(25);
    // An exact comparison: a static body must not be moved by gravity at all.
    EXPECT_EQ(o->transform().position().y, 0);
    rb->setBodyType(BodyType::Dynamic);
    step(25);
    EXPECT_LT(o->transform().position().y, -0.5f);
    rb->setBodyType(BodyType::Kinematic);
    // A kinematic body moves by its velocity, so the speed gained while falling is cleared before
    // checking that the node stays put.
    rb->setVelocity({0, 0});
    float y = o->transform().position().y;
    step(25);
    EXPECT_NEAR(o->transform().position().y, y, 1e-5);
}

// No frame runs in this test, so the queries must see positions, rotation, scale and disabling as
// soon as they are set.
TEST_F(PhysicsTest, PointQueryFindsShapesAndTheTopmost) {
    Node* rotated = box("Rotated", {0, 0}, {4, 1}, false, false);
    rotated->transform().setRotationZ(90);  // now 1 wide, 4 tall
    Node* circle = Objects::create("Circle");
    circle->transform().setPosition({5, 0, 0});
    circle->transform().setLocalScale({2, 2, 1});
    circle->add<CircleShape>()->radius = 0.5f;  // radius 1 in the world
    Node* poly = Objects::create("L");
    poly->transform().setPosition({-5, 0, 0});
    poly->add<PolygonShape>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // an L
    struct Case {
        Vec2 at;
        const char* hit;  // nullptr: nothing
    };
    // Several points tell the true shape from a simpler one. (1.8, 0) would hit the box only if it
    // were not rotated. (5.8, 0.8) lies within the circle's bounding square but about 1.13 from
    // its centre, beyond the radius of 1. (-3.5, 1.5) is in the notch of the L.
    const Case cases[] = {
        {{0, 1.8f}, "Rotated"}, {{1.8f, 0}, nullptr}, {{5.9f, 0}, "Circle"},    {{5.8f, 0.8f}, nullptr},
        {{-4.5f, 1.5f}, "L"},   {{-3.5f, 0.5f}, "L"}, {{-3.5f, 1.5f}, nullptr}, {{-5.5f, 0.5f}, nullptr},
    };
    for (const Case& c : cases) {
        BodyShape* hit = Physics::shapeAt(c.at);
        // A miss is turned into "none" on both sides, so a null pointer is never dereferenced or
        // made into a string.
        EXPECT_EQ(hit ? hit->node()->name() : std::string("none"), c.hit ? c.hit : "none") << c.at.x << "," << c.at.y;
    }
    // Disabled colliders are not found; of two overlapping, the higher sorting order comes first.
    rotated->get<BoxShape>()->setEnabled(false);
    EXPECT_EQ(Physics::shapeAt({0, 1.8f}), nullptr);
    Node* under = box("Under", {5, 0}, {1, 1}, false, false);
    // Circle has no sprite view at all, yet must still come before a node whose order is -1.
    under->add<SpriteView>()->drawOrder = -1;
    auto all = Physics::shapesAt({5, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->node()->name(), "Circle");
    EXPECT_EQ(all[1]->node()->name(), "Under");
}

TEST_F(PhysicsTest, ConcavePolygonTriggersUseTheirRealOutline) {
    Node* l = Objects::create("L");
    auto* pc = l->add<PolygonShape>();
    pc->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    pc->setZone(true);
    l->add<Toucher>();
    // The dot's lower left corner is (1.4, 1.4), while the convex hull of the L runs along x + y =
    // 3 here. A hull or bounding box would therefore report a contact that the real outline does
    // not.
    Node* dot = box("Dot", {1.5f, 1.5f}, {0.2f, 0.2f}, false);  // in the L's notch
    step();
    EXPECT_TRUE(g_log.empty());
    // Now inside the upright arm, which covers x from 0 to 1 up to y = 2.
    dot->transform().setPosition({0.5f, 1.5f, 0});
    step();
    EXPECT_EQ(g_log, (Log{"L+Dot", "Dot+L"}));
}

TEST_F(PhysicsTest, ShapesFollowChangesOfSizeScaleAndOffset) {
    box("Zone", {4, 0}, {2, 2}, true);
    Node* piece = box("Piece", {0, 0}, {1, 1}, false);
    auto* c = piece->get<BoxShape>();
    struct Case {
        const char* what;
        // A std::function, since these lambdas capture the collider and the node by reference.
        std::function<void()> change;
        bool touching;
    };
    // The order matters: each case starts from the state the last one left, so enters and exits
    // alternate. The zone begins at x = 3; a width of 7 reaches 3.5 and touches it, a width of 1
    // reaches only 0.5. The offset of 4 puts the box on the zone's centre while the node stays at
    // the origin.
    const Case cases[] = {
        {"grown to reach the zone",
         [&] {
             c->size = {7, 1};
         },
         true},
        {"shrunk back",
         [&] {
             c->size = {1, 1};
         },
         false},
        {"scaled to reach it",
         [&] {
             piece->transform().setLocalScale({7, 1, 1});
         },
         true},
        {"scaled back",
         [&] {
             piece->transform().setLocalScale({1, 1, 1});
         },
         false},
        {"offset into it",
         [&] {
             c->offset = {4, 0};
         },
         true},
        {"offset back",
         [&] {
             c->offset = {0, 0};
         },
         false},
    };
    // Settles the starting state, in which the two are apart, so the first change produces an
    // enter.
    step();
    for (const Case& k : cases) {
        g_log.clear();
        k.change();
        step();
        EXPECT_EQ(g_log, k.touching ? (Log{"Zone+Piece", "Piece+Zone"}) : (Log{"Zone-Piece", "Piece-Zone"})) << k.what;
    }
}

TEST_F(PhysicsTest, CollidersMovedUnderABodyJoinIt) {
    // Two colliders on one body do not touch: a collider moved under a holder's body must leave
    // its own static body, or it would go on meeting the other one.
    Node* holder = Objects::create("Holder");
    holder->add<PhysicsBody>()->setKinematic(true);
    Node* zone = box("Zone", {0, 0}, {2, 2}, true);
    Node* piece = box("Piece", {0, 0}, {1, 1}, false);
    step();
    EXPECT_EQ(g_log, (Log{"Zone+Piece", "Piece+Zone"}));
    g_log.clear();
    piece->setParent(holder);
    step();
    // Piece has changed bodies but Zone is still on its own, so the contact carries on with
    // neither an exit nor a second enter.
    EXPECT_TRUE(g_log.empty()) << "still two bodies";
    zone->setParent(holder);
    step();
    // Both now belong to the holder's body, so the contact ends for each side although the shapes
    // still overlap.
    EXPECT_EQ(g_log, (Log{"Zone-Piece", "Piece-Zone"}));
}

}  // namespace
