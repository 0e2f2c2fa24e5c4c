/*
 * Drops fruits into a blender's trigger zone and follows what becomes of them. A fruit that is not
 * being carried starts the blender, is taken over by the jug and disappears while the juice rises;
 * when the sound ends the blender stops and can take another. Whether a fruit is in hand is set
 * through its DragObject flag.
 */
#include "rooms/orange/Blender.h"

#include "rooms/RoomFixture.h"
#include "rooms/objects/DragObject.h"

using namespace raduga;

namespace {

const Vec3 kAway{10, 0, 0};
const Vec3 kBlender{0, 1, 0};

struct BlenderTest : test::RoomTest {
    Node* jug = nullptr;
    Node* juice = nullptr;
    SoundPlayer* aus = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        jug = make("Blender", kBlender);
        box(jug, {1.5f, 1.5f}, true);
        aus = sound(jug, "sfx/orange/blender");
        jug->add<Animator>()->controller = controller("orange/blender");
        juice = make("Sok", {0, 0.2f, 0}, jug);
        // Hidden and nearly flat at first; a full jug is a height scale of 1.
        juice->transform().setLocalScale({1, 0.05f, 1});
        juice->setLive(false);
        jug->add<Blender>()->sok = juice;
        frame();
    }
    Node* fruit(const std::string& name, bool carried = false) {
        Node* f = make(name, kAway);
        sprite(f, "", 30);
        f->add<CircleShape>()->radius = 0.4f;
        // Without gravity the fruit stays where the test puts it.
        f->add<PhysicsBody>()->gravityFactor = 0;
        f->add<DragObject>()->dragging = carried;
        // One frame far away comes first, so that moving onto the jug is a fresh contact; the two
        // frames after the move let it be noticed.
        frame();
        f->transform().setPosition(kBlender);
        frame();
        frame();
        return f;
    }
};

TEST_F(BlenderTest, AFruitLetGoInItIsTakenInAndTurnedIntoJuice) {
    Node* f = fruit("Orange");
    // The fruit is destroyed during the run, when the plain pointer would dangle; this reference
    // reads null instead.
    ObjRef ref(f);
    EXPECT_EQ(count("trigger", "/Blender", "on"), 1);
    EXPECT_TRUE(aus->isPlaying());
    EXPECT_TRUE(juice->liveSelf());
    EXPECT_EQ(f->parent(), jug) << "among the jug's things";
    test::expectNear(f->transform().position(), kBlender - Vec3{0, 0.5f, 0}, 1e-3f, "placed to be blended");
    EXPECT_TRUE(f->get<PhysicsBody>()->isKinematic());
    EXPECT_FALSE(f->get<CircleShape>()->enabled());
    EXPECT_EQ(f->get<SpriteView>()->drawOrder, 5);

    run(3.05f);
    EXPECT_EQ(ref.get(), nullptr) << "faded away and gone";
    EXPECT_NEAR(juice->transform().localScale().y, 1, 1e-3f) << "the jug is full";
    EXPECT_EQ(count("trigger", "/Blender", "off"), 1) << "stopped after its sound";
    EXPECT_FALSE(aus->isPlaying());
}

TEST_F(BlenderTest, OneFruitAtATimeAndNoneWhileItIsCarried) {
    Node* carried = fruit("Carried", true);
    EXPECT_EQ(count("trigger", "/Blender", "on"), 0) << "carried over it";
    // Taken off the jug so that it cannot be the fruit that starts the blender below.
    carried->transform().setPosition(kAway);
    fruit("First");
    Node* second = fruit("Second");
    EXPECT_EQ(count("trigger", "/Blender", "on"), 1);
    EXPECT_TRUE(second->get<CircleShape>()->enabled()) << "not taken while it runs";
    // The second fruit is not moved again: its contact lasts through the first blending, and it is
    // taken without having to enter anew.
    run(3.1f);
    EXPECT_EQ(count("trigger", "/Blender", "on"), 2) << "taken once the blender has stopped";
}

}  // namespace
