/*
 * Checks the hole's trips, in which the mouse and the hamster take turns to walk out. An accepted
 * tap plays the giggle, brings the walker out after 0.5 s and puts it back at 7.5 s; taps in
 * between are dropped. The mouse's trip lights the eyes in the hole, while the hamster's draws the
 * gnome's pupils after it. The fixture builds the hole and its references, two tests follow one
 * trip each through time, and a table of tap times checks the turns.
 */
#include "rooms/white/beli_dirka.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// A hole at (-3, -2) with the mouse and the hamster inside it, their finish markers on the floor,
// two eyes in the hole and the gnome's two pupils watching from (0, 1).
struct HoleTest : test::RoomTest {
    Node *hole = nullptr, *mouse = nullptr, *hamster = nullptr, *eyeL = nullptr, *eyeR = nullptr;
    Node *pupilL = nullptr, *pupilR = nullptr;
    beli_dirka* holeScript = nullptr;
    const Vec3 pupilLStart{-0.25f, 1, 0}, pupilRStart{0.25f, 1, 0};

    void SetUp() override {
        RoomTest::SetUp();
        hole = make("Hole", {-3, -2, 0});
        sound(hole, "sfx/giggle");
        mouse = make("Mouse", {-3, -2.5f, 0}, hole);
        hamster = make("Hamster", {-3, -2.5f, 0}, hole);
        // Both walkers start hidden; the tests take a visible one to mean that a trip is under
        // way.
        mouse->setLive(false);
        hamster->setLive(false);
        Node* mouseEnd = make("MouseEnd", {-1, -3.5f, 0}, hole);
        Node* hamsterEnd = make("HamsterEnd", {4, -3.5f, 0}, hole);
        eyeL = make("EyeL", {-3.2f, -2, 0}, hole);
        eyeR = make("EyeR", {-2.8f, -2, 0}, hole);
        eyeL->setLive(false);
        eyeR->setLive(false);
        pupilL = make("PupilL", pupilLStart);
        pupilR = make("PupilR", pupilRStart);
        // The references are filled in before the first frame, so the script has all of them when
        // it first runs.
        holeScript = hole->add<beli_dirka>();
        holeScript->mish = mouse;
        holeScript->xomyak = hamster;
        holeScript->finishPos = mouseEnd;
        holeScript->xomyakfinishPos = hamsterEnd;
        holeScript->lGlaz = eyeL;
        holeScript->pGlaz = eyeR;
        holeScript->lZrachok = pupilL;
        holeScript->pZrachok = pupilR;
        frame();
    }
    // Straight-line distance from the start, so a diagonal shift is held to the limit as a whole
    // and not axis by axis.
    float pupilOffset(Node* p, Vec3 start) const {
        Vec3 d = p->transform().position() - start;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
};

TEST_F(HoleTest, TheMouseWalksWhileTheEyesShineAndTheWatchersStayStill) {
    holeScript->NajaliNaDirku();
    EXPECT_EQ(count("play", "/Hole"), 1);
    run(0.4f);
    EXPECT_FALSE(mouse->liveSelf()) << "not before 0.5 s";
    run(0.2f);
    EXPECT_TRUE(mouse->liveSelf());
    EXPECT_FALSE(hamster->liveSelf());
    EXPECT_TRUE(eyeL->liveSelf() && eyeR->liveSelf());
    run(3.4f);  // halfway (3.5 s into the 7 s walk)
    // The mouse goes from (0, -0.5) to its marker, which is (2, -1.5) relative to the hole, so the
    // midpoint is (1, -1).
    test::expectNear(mouse->transform().localPosition(), {1, -1, 0}, 0.03f, "halfway, linearly");
    test::expectNear(pupilL->transform().position(), pupilLStart, 1e-4f, "left pupil still");
    test::expectNear(pupilR->transform().position(), pupilRStart, 1e-4f, "right pupil still");
    // The checks on either side of 7.5 s, at 7.4 and 7.6 s, pin down the moment the mouse is put
    // back.
    run(3.4f);  // 7.4 s
    EXPECT_TRUE(mouse->liveSelf());
    run(0.2f);  // 7.6 s: put back
    EXPECT_FALSE(mouse->liveSelf());
    EXPECT_FALSE(eyeL->liveSelf() || eyeR->liveSelf());
    test::expectNear(mouse->transform().localPosition(), {0, -0.5f, 0}, 1e-4f, "mouse home");
}

TEST_F(HoleTest, ThePupilsFollowTheHamsterNoFurtherThanTheLimitAndComeBack) {
    holeScript->NajaliNaDirku();
    // The mouse has the first turn, so its whole trip must pass before a tap can bring out the
    // hamster.
    run(7.6f);  // the mouse's turn is over
    const float t0 = now();
    holeScript->NajaliNaDirku();
    run(0.6f);
    ASSERT_TRUE(hamster->liveSelf());
    EXPECT_FALSE(eyeL->liveSelf()) << "no eyes on the hamster's trip";
    float most = 0;
    // Samples each frame up to just before the end at 7.5 s, because the largest pull may come
    // anywhere along the walk.
    while (now() < t0 + 7.45f) {
        frame();
        most = std::max({most, pupilOffset(pupilL, pupilLStart), pupilOffset(pupilR, pupilRStart)});
    }
    // The lower bound matters too: pupils that never moved would also pass the limit check below.
    EXPECT_GT(most, 0.079f) << "the hamster is far enough to pull the pupils to the limit";
    EXPECT_LE(most, holeScript->limit + 1e-5f);
    run(0.1f);  // the trip has ended
    EXPECT_FALSE(hamster->liveSelf());
    test::expectNear(hamster->transform().localPosition(), {0, -0.5f, 0}, 1e-4f, "the hamster at the mouse's start");
    // The pupils get this extra time to glide back after the hamster has gone.
    run(0.35f);
    test::expectNear(pupilL->transform().position(), pupilLStart, 1e-4f, "left pupil back");
    test::expectNear(pupilR->transform().position(), pupilRStart, 1e-4f, "right pupil back");
}

struct HoleCase {
    const char* name;
    std::vector<float> taps;          // seconds after the first
    std::vector<const char*> walker;  // who came out, per accepted tap
};

const HoleCase kHole[] = {
    {"the mouse goes first", {0}, {"Mouse"}},
    {"taps during the 7.5 s are dropped", {0, 1, 4, 7.4f}, {"Mouse"}},
    {"then the hamster", {0, 7.6f}, {"Mouse", "Hamster"}},
    {"they take turns", {0, 7.6f, 15.2f, 22.8f, 30.4f}, {"Mouse", "Hamster", "Mouse", "Hamster", "Mouse"}},
    {"a dropped tap does not count as a turn", {0, 3, 7.6f, 10, 15.2f}, {"Mouse", "Hamster", "Mouse"}},
};

// Builds on the hole fixture, so each case starts with a fresh hole and the mouse's turn.
class HoleTurns : public HoleTest, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(HoleTurns, TheMouseAndTheHamsterAlternate) {
    const HoleCase& c = GetParam();
    const float t0 = now();
    std::vector<std::string> seen;
    for (float t : c.taps) {
        run(t0 + t - now());
        // Read before the tap, as it decides whether the tap should be accepted. A walker appears
        // only 0.5 s after its tap, so a tap inside that delay would wrongly count as idle; the
        // cases have none.
        const bool idle = !mouse->liveSelf() && !hamster->liveSelf();
        holeScript->NajaliNaDirku();
        if (!idle) continue;
        // Waits past the 0.5 s delay to see who came out. The next tap of a case must therefore
        // come more than 0.55 s after an accepted one.
        run(0.55f);
        if (mouse->liveSelf()) seen.push_back("Mouse");
        if (hamster->liveSelf()) seen.push_back("Hamster");
    }
    ASSERT_EQ(seen.size(), c.walker.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], c.walker[i]) << i;
    // One giggle per accepted tap, so dropped taps must be silent as well.
    EXPECT_EQ(count("play", "/Hole"), static_cast<int>(c.walker.size()));
}

INSTANTIATE_TEST_SUITE_P(White, HoleTurns, ::testing::ValuesIn(kHole), test::CaseName());

}  // namespace
