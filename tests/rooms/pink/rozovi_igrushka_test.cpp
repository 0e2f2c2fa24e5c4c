/*
 * Carries a toy about in front of a dog built by hand and checks what that does to him: where his
 * pupils and head go, whether he barks and whether the hamster's animator runs. The toy holds a
 * reference to the dog, and the dog acts on the head, pupils, animator and sound the fixture gives
 * him. One test follows a whole carry and return, the other repeats it while the dog's own
 * animation is marked as playing.
 */
#include "rooms/pink/rozovi_igrushka.h"

#include "rooms/RoomFixture.h"
#include "rooms/pink/rozovi_sobachka.h"

using namespace raduga;

namespace {

// The dog at (0, -1) with his head at (0, 0) and two pupils in it; the hamster's controller; and a
// toy on the floor at (4, -3).
struct ToyTest : test::RoomTest {
    Node *dogObj = nullptr, *head = nullptr, *pupilL = nullptr, *pupilR = nullptr, *toyObj = nullptr;
    Animator* hamster = nullptr;
    SoundPlayer* bark = nullptr;
    SpriteView* toySr = nullptr;
    rozovi_sobachka* dog = nullptr;
    const Vec3 lStart{-0.3f, 0.1f, 0}, rStart{0.3f, 0.1f, 0};
    const Vec2 toyHome{4, -3};

    void SetUp() override {
        RoomTest::SetUp();
        Node* h = make("Hamster");
        hamster = h->add<Animator>();
        dogObj = make("Dog", {0, -1, 0});
        head = make("Head", {0, 0, 0}, dogObj);
        pupilL = make("PupilL", {}, head);
        // make() places a node in the world even under a parent: the head is made at (0, 0) below
        // a dog at (0, -1) and its world height is later read as 0. The pupils' starts are local
        // to the head, so they are set separately.
        pupilL->transform().setLocalPosition(lStart);
        pupilR = make("PupilR", {}, head);
        pupilR->transform().setLocalPosition(rStart);
        Node* b = make("Bark", {}, dogObj);
        bark = sound(b, "music/fon");  // long enough to be still playing when he stops watching
        dog = dogObj->add<rozovi_sobachka>();
        dog->lZrachok = pupilL;
        dog->pZrachok = pupilR;
        dog->golova = head;
        dog->xomyakAnim = hamster;
        dog->sobachkaAus = bark;
        toyObj = make("Toy", {toyHome.x, toyHome.y, 0});
        toySr = sprite(toyObj, "rooms/rozovi/myach", 40);
        box(toyObj, {1.5f, 1.5f}, true);
        auto* toy = toyObj->add<rozovi_igrushka>();
        toy->sobachka = dog;
        frame();
    }
    // Gives the larger of the two pupils' distances from their starts. It measures in the head's
    // local space, so the bobbing of the head does not count as eye movement.
    float pupilReach() const {
        float most = 0;
        for (auto [p, s] : {std::pair{pupilL, lStart}, std::pair{pupilR, rStart}}) {
            Vec3 d = p->transform().localPosition() - s;
            most = std::max(most, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        }
        return most;
    }
};

TEST_F(ToyTest, TheDogWatchesTheCarriedToyBobsHisHeadAndStopsTheHamster) {
    press(toyHome);
    move(toyHome + Vec2{0.4f, 0});
    EXPECT_EQ(toySr->drawOrder, 140) << "lifted while carried";
    EXPECT_EQ(dog->target.get(), toyObj);
    EXPECT_TRUE(dog->sledim);
    EXPECT_FALSE(hamster->enabled());
    EXPECT_TRUE(bark->isPlaying());
    // The start values lie outside the head's range of -0.15 to 0, so the first frame replaces
    // both.
    float lowest = 1, highest = -1, most = 0;
    // Five places of 20 frames each give the head 100 frames to go down and come up. One place is
    // close to the head and one is far off at (40, 40), where the limit on the pupils matters
    // most.
    for (Vec2 p : {Vec2{6, 3}, Vec2{-7, 4}, Vec2{-7, -4}, Vec2{0.2f, -0.5f}, Vec2{40, 40}}) {
        move(p);
        for (int i = 0; i < 20; ++i) {
            frame();
            lowest = std::min(lowest, head->transform().position().y);
            highest = std::max(highest, head->transform().position().y);
            most = std::max(most, pupilReach());
        }
    }
    EXPECT_GT(most, 0.07f) << "the pupils lean towards the toy";
    EXPECT_LE(most, dog->limit + 1e-5f) << "however far it goes";
    EXPECT_NEAR(lowest, -0.15f, 0.02f) << "the head bobs down by 0.15";
    EXPECT_NEAR(highest, 0, 0.02f) << "and back up";

    release({40, 40});
    // Half of the 0.6 s flight; the 0.35 s run after the check ends at 0.65, just past the
    // landing.
    run(0.3f);
    EXPECT_TRUE(dog->sledim) << "he watches it fly home";
    run(0.35f);
    test::expectNear(toyObj->transform().position(), {toyHome.x, toyHome.y, 0}, 1e-3f, "home after 0.6 s");
    EXPECT_EQ(toySr->drawOrder, 40) << "back at its order";
    EXPECT_FALSE(dog->sledim);
    EXPECT_TRUE(hamster->enabled());
    EXPECT_TRUE(bark->isPaused());
    test::expectNear(pupilL->transform().localPosition(), lStart, 1e-5f, "left pupil reset");
    test::expectNear(pupilR->transform().localPosition(), rStart, 1e-5f, "right pupil reset");
    // Unlike the pupils, the head is not put back when the watching ends, so its height at that
    // moment is what has to hold.
    const float y = head->transform().position().y;
    run(0.5f);
    EXPECT_FLOAT_EQ(head->transform().position().y, y) << "the head stops where it was";
}

TEST_F(ToyTest, WhileHisOwnAnimationPlaysHeIgnoresTheToyButTheReturnStillResetsHim) {
    // This is the one play counted below, so a count of 1 means the toy added none. It also gives
    // the toy's return a sound to pause.
    bark->play();  // still barking from before
    dog->SetAnimPlay(true);
    press(toyHome);
    move(toyHome + Vec2{0.4f, 0});
    move({1, 0});
    run(0.5f);
    EXPECT_FALSE(dog->sledim);
    EXPECT_TRUE(hamster->enabled());
    EXPECT_FLOAT_EQ(head->transform().position().y, 0) << "no bob";
    EXPECT_FLOAT_EQ(pupilReach(), 0) << "the eyes stay";
    EXPECT_EQ(count("play", "/Dog/Bark"), 1) << "no new bark";
    release({1, 0});
    run(0.7f);
    EXPECT_EQ(count("call", "/Toy", "VernutSortOrder"), 1);
    EXPECT_TRUE(bark->isPaused()) << "his sound is paused all the same";
    EXPECT_TRUE(hamster->enabled());
    EXPECT_EQ(toySr->drawOrder, 40);
    dog->SetAnimPlayFalse();
    press(toyHome);
    move(toyHome + Vec2{0.4f, 0});
    EXPECT_TRUE(dog->sledim) << "free to watch again";
}

}  // namespace
