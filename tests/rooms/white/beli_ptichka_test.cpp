/*
 * Checks one flight of the bird from tap to landing. The tap switches on the animator and the
 * sound, and the script stops both at 3.5 s. Meanwhile the pupils follow the bird within the
 * script's limit, and then return to their starts.
 */
#include "rooms/white/beli_ptichka.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// The room's own bird with its flight clip, and a pair of pupils watching it from below.
struct BirdTest : test::RoomTest {
    Node *bird = nullptr, *pupilL = nullptr, *pupilR = nullptr;
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    beli_ptichka* ptichka = nullptr;
    const Vec3 lStart{5, -1, 0}, rStart{5.4f, -1, 0};

    void SetUp() override {
        RoomTest::SetUp();
        bird = make("Bird", {2.7f, 2.75f, 0});
        anim = bird->add<Animator>();
        anim->controller = controller("beli/ptichka");
        // Switched off so the bird stays on its perch until a tap; the tests read this flag as
        // "flying".
        anim->setEnabled(false);
        make("Krylo", {}, bird);
        aus = sound(bird, "sfx/applause");
        pupilL = make("PupilL", lStart);
        pupilR = make("PupilR", rStart);
        ptichka = bird->add<beli_ptichka>();
        ptichka->lZrachok = pupilL;
        ptichka->pZrachok = pupilR;
        frame();
    }
    static float dist(Vec3 a, Vec3 b) {
        Vec3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
};

TEST_F(BirdTest, FliesForThreeAndAHalfSecondsWhileThePupilsFollowWithinTheLimit) {
    const Vec3 home = bird->transform().position();
    const float t0 = now();
    ptichka->NajaliPtichku();
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(aus->isPlaying());
    float most = 0, farthest = 0;
    // Stops 0.1 s before the flight ends and keeps the largest distances seen, as the bird and the
    // pupils are back near their starts afterwards.
    while (now() < t0 + 3.4f) {
        frame();
        farthest = std::max(farthest, dist(bird->transform().position(), home));
        most = std::max(
            {most, dist(pupilL->transform().position(), lStart), dist(pupilR->transform().position(), rStart)});
        // Taps in each frame of a 0.1 s window; the single play counted below shows that none of
        // them restarted the flight.
        if (now() > t0 + 1 && now() < t0 + 1.1f) ptichka->NajaliPtichku();  // while it flies: nothing
    }
    EXPECT_GT(farthest, 3) << "the bird flew round the room";
    // Shows that the pupils really moved, without which the limit check would mean nothing.
    EXPECT_GT(most, 0.07f);
    EXPECT_LE(most, ptichka->limit + 1e-5f);
    EXPECT_EQ(count("play", "/Bird"), 1);
    run(t0 + 3.52f - now());
    EXPECT_FALSE(anim->enabled()) << "the flight stops at 3.5 s";
    EXPECT_FALSE(aus->isPlaying());
    test::expectNear(bird->transform().position(), home, 0.05f, "back on its perch");
    // Leaves the pupils until about 3.84 s to glide back, then a tap must start a new flight.
    run(0.32f);
    test::expectNear(pupilL->transform().position(), lStart, 1e-4f, "left pupil back");
    test::expectNear(pupilR->transform().position(), rStart, 1e-4f, "right pupil back");
    ptichka->NajaliPtichku();
    EXPECT_TRUE(anim->enabled()) << "a new flight";
}

}  // namespace
