/*
 * Waters a pot by moving a trigger onto it and away, and measures how far its flowers have shrunk
 * and its oranges have grown. Growth adds up over separate pourings and stands still between them.
 * Once the oranges are ripe their dragging is switched on, and further water has no effect.
 */
#include "rooms/orange/Gorshok.h"

#include "rooms/RoomFixture.h"
#include "rooms/objects/DragObject.h"

using namespace raduga;

namespace {

const Vec3 kAway{10, 0, 0};

// A pot with three flowers and three small oranges, and water that comes and goes: a trigger named
// "sliv" moved onto the pot and away from it.
struct PotTest : test::RoomTest {
    Gorshok* pot = nullptr;
    Node* water = nullptr;
    std::vector<Node*> flowers, oranges;
    void SetUp() override {
        RoomTest::SetUp();
        Node* p = make("Pot");
        box(p, {2, 2}, true);
        pot = p->add<Gorshok>();
        for (int i = 0; i < 3; ++i) {
            Node* f = make("Flower" + std::to_string(i), {0, 0, 0}, p);
            flowers.push_back(f);
            pot->cvetki.emplace_back(f);
            // At x 5, 7 and 9 and height 5, clear of both the pot and the place where the water
            // waits.
            Node* o = make("Orange" + std::to_string(i), {5 + 2.0f * static_cast<float>(i), 5, 0});
            o->transform().setLocalScale({0.3f, 0.3f, 1});
            // Unripe oranges start with dragging off; movable() watches for the pot to switch it
            // on.
            o->add<DragObject>()->setEnabled(false);
            oranges.push_back(o);
            pot->apelsini.emplace_back(o);
        }
        water = make("sliv", kAway);
        box(water, {0.5f, 0.5f}, true);
        frame();
    }
    void pour(float seconds) {
        water->transform().setPosition({0, 0, 0});
        run(seconds);
        // The leaving takes frames to be noticed, so a pour may water slightly longer than asked;
        // the tolerances of 0.05 leave room for that.
        water->transform().setPosition(kAway);
        frame();
        frame();
    }
    float flowerScale() const { return flowers[0]->transform().localScale().x; }
    float orangeScale() const { return oranges[0]->transform().localScale().x; }
    bool movable() const {
        // One orange still switched off is enough to make this false.
        return std::all_of(oranges.begin(), oranges.end(), [](Node* o) { return o->get<DragObject>()->enabled(); });
    }
};

// 1 s, a pause, 2 s more: the flowers are gone after 2 s of water in all, the oranges grown after 3.
TEST_F(PotTest, GrowsOnlyWhileWateredAndFinishesAfterThreeSecondsInAll) {
    pour(1);
    const float f1 = flowerScale(), o1 = orangeScale();
    // After 1 s of water the flowers are halfway through their 2 s, at 0.5, and the oranges a
    // third of the way from 0.3 to 1, at about 0.53.
    EXPECT_NEAR(f1, 0.5f, 0.05f);
    EXPECT_NEAR(o1, 0.3f + 0.7f / 3, 0.05f);
    run(2);
    EXPECT_NEAR(flowerScale(), f1, 1e-4f) << "paused without water";
    EXPECT_NEAR(orangeScale(), o1, 1e-4f);
    EXPECT_FALSE(movable()) << "unripe oranges cannot be picked";

    pour(1.05f);
    EXPECT_NEAR(flowerScale(), 0, 1e-3f) << "gone after 2 s of water";
    EXPECT_FALSE(movable());
    // Brings the total to about 3.1 s, just past the 3 s the oranges need.
    pour(1.05f);
    for (Node* o : oranges) test::expectNear(o->transform().localScale(), {1, 1, 1}, 1e-3f, "grown");
    EXPECT_TRUE(movable()) << "grown oranges can be picked";
    EXPECT_EQ(count("call", "/Pot", "Zakonchit"), 3);
}

TEST_F(PotTest, OnlyTheCansSpoutWatersAndNothingChangesOnceGrown) {
    // Same size, same kind of trigger and same place as the water, so the name is what tells them
    // apart.
    Node* other = make("Hand", {0, 0, 0});
    box(other, {0.5f, 0.5f}, true);
    run(1);
    EXPECT_NEAR(orangeScale(), 0.3f, 1e-4f) << "a contact of another name is no water";
    other->transform().setPosition(kAway);
    pour(3.1f);
    ASSERT_TRUE(movable());
    // A size that is neither the start nor the end of growth, so growing on or jumping to full
    // size would both show.
    for (Node* o : oranges) o->transform().setLocalScale({0.5f, 0.5f, 1});
    pour(1);
    EXPECT_NEAR(orangeScale(), 0.5f, 1e-4f) << "watering grown oranges changes nothing";
}

}  // namespace
