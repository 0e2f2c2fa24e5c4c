// The drag rules the flower and bird games share, on their real scenes through real drags: one
// table of drops on the right target, a wrong one, a full one, on nothing, and a drag of a slot
// already in its target.
#include <gtest/gtest.h>

#include <cmath>

#include "quiz/cveti/DragQuizStage.h"

using namespace raduga;
using raduga::test::DragQuiz;
using raduga::test::DragQuizStage;

namespace {

bool near(Vec3 a, Vec3 b, float eps = 0.02f) { return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps; }

struct DragCase {
    const char* id;
    std::function<std::string(const DragQuizStage&)> before;  ///< lines played before the drag that is watched
    std::function<std::string(const DragQuizStage&)> drag;    ///< the watched drag of slot 0 (or 1)
    int slot;                                                 ///< the slot the watched drag carries
    bool accepted;                                            ///< the watched slot ends in its target
    bool now;                                                 ///< ... and the watched drag put it there
    int placed;                                               ///< pairs matched at the end
};

class DragQuizDrops : public ::testing::TestWithParam<std::tuple<DragQuiz, DragCase>> {};

TEST_P(DragQuizDrops, SlotGoesInOrFliesBackToWhereItsDragBegan) {
    const auto& [quiz, row] = GetParam();
    DragQuizStage g(quiz);
    ASSERT_TRUE(g.loaded);
    g.untilDealt();
    ASSERT_TRUE(g.play(row.before(g))) << g.error;
    const int k = row.slot;
    const Vec3 from = g.slot(k)->transform().position();
    const int order = g.order(k);
    const std::size_t mark = g.events.size();

    ASSERT_TRUE(g.play(row.drag(g) + "wait 0.8\n")) << g.error;

    EXPECT_EQ(g.slotDroped(k), row.accepted);
    EXPECT_EQ(g.placed(), row.placed);
    EXPECT_EQ(g.order(k), order) << "the sorting order is back to what it was";
    const Vec3 at = g.slot(k)->transform().position();
    if (!row.now) {
        EXPECT_TRUE(near(at, from)) << "back at (" << from.x << ", " << from.y << "), at (" << at.x << ", " << at.y
                                    << ")";
        for (int t = 0; t < 3; ++t) EXPECT_TRUE(g.of("play", g.target(t), mark).empty()) << "no target sound";
        EXPECT_TRUE(g.of("play", g.controller()->node(), mark).empty()) << "no colour name";
        return;
    }
    // Accepted: the target's sound, its colour's name 0.2 s after the drop, the slot in its place.
    auto sounds = g.of("play", g.target(k), mark);
    ASSERT_EQ(sounds.size(), 1u);
    auto said = g.of("play", g.controller()->node(), mark);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NEAR(said[0]["t"].get<float>() - sounds[0]["t"].get<float>(), 0.2f, 1.5f * DragQuizStage::kDt);
    EXPECT_EQ(said[0]["clip"], "voice/" + std::string(test::kSpokenColours[toIndex(g.slotColour(k))]));
    if (quiz == DragQuiz::Cveti) {
        EXPECT_TRUE(near(at, g.target(k)->transform().position() + Vec3{0, 2, 0}));
    } else {
        EXPECT_TRUE(near(at, g.target(k)->get<Domik>()->glaza->transform().position()));
        EXPECT_EQ(g.slot(k)->transform().localScale().x, 0.f);
        EXPECT_TRUE(g.target(k)->get<Domik>()->glaza->liveSelf());
    }
}

std::string nothing(const DragQuizStage&) { return ""; }

const DragCase kDragCases[] = {
    {"RightTarget", nothing, [](const DragQuizStage& g) { return g.drag(0, 0); }, 0, true, true, 1},
    {"WrongTarget", nothing, [](const DragQuizStage& g) { return g.drag(0, 1); }, 0, false, false, 0},
    {"FullTarget", [](const DragQuizStage& g) { return g.drag(0, 0) + "wait 0.8\n"; },
     [](const DragQuizStage& g) { return g.drag(1, 0); }, 1, false, false, 1},
    {"OnNothing", nothing, [](const DragQuizStage& g) { return "drag " + g.slotSel(0) + " to 2.4 -0.8\n"; }, 0, false,
     false, 0},
    {"PlacedSlotAgain", [](const DragQuizStage& g) { return g.drag(0, 0) + "wait 0.8\n"; },
     [](const DragQuizStage& g) { return g.drag(0, 1); }, 0, true, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Drops, DragQuizDrops,
                         ::testing::Combine(::testing::Values(DragQuiz::Cveti, DragQuiz::Ptici),
                                            ::testing::ValuesIn(kDragCases)),
                         [](const auto& p) {
                             return std::string(test::quizScene(std::get<0>(p.param))) + std::get<1>(p.param).id;
                         });

class DragQuizGames : public ::testing::TestWithParam<DragQuiz> {};

// Caught again on its way back, a slot is lifted once, not twice, and comes down once home.
TEST_P(DragQuizGames, SlotCaughtOnItsWayBackIsLiftedOnce) {
    DragQuizStage g(GetParam());
    g.untilDealt();
    const int order = g.order(0);
    const Vec3 home = g.slot(0)->transform().position();
    ASSERT_TRUE(g.play("drag " + g.slotSel(0) + " to 2.4 -0.8\nwait 0.2\n")) << g.error;
    EXPECT_EQ(g.order(0), order + 2) << "still above everything on its way back";
    const Vec3 p = g.slot(0)->transform().position();
    std::ostringstream again;
    again << "press " << p.x << " " << p.y << "\nmove " << p.x + 0.5f << " " << p.y << "\nmove " << p.x + 1.f << " "
          << p.y << "\n";
    ASSERT_TRUE(g.play(again.str())) << g.error;
    EXPECT_EQ(g.order(0), order + 2);
    ASSERT_TRUE(g.play("release\nwait 0.8\n")) << g.error;
    EXPECT_EQ(g.order(0), order);
    EXPECT_TRUE(near(g.slot(0)->transform().position(), home)) << "back where the first drag began";
}

// Flowers slide down into place one after another, 2 to 3.5 s into the deal: each caught on its way
// and let go over nothing goes back to its place in the row, not to where the finger caught it.
TEST(CvetokCaughtOnItsWay, AFlowerCaughtWhileItSlidesInReturnsToItsPlace) {
    for (int k = 0; k < 3; ++k) {
        DragQuizStage g(DragQuiz::Cveti);
        g.run(2.05f + 0.5f * static_cast<float>(k));
        const Vec3 startPos = g.cc()->cvetStartPos[static_cast<std::size_t>(k)];
        ASSERT_GT(g.slot(k)->transform().position().y, startPos.y + 1.f) << "still sliding in";
        const int order = g.order(k);
        ASSERT_TRUE(g.play("drag " + g.slotSel(k) + " to 0 -0.5 over 0.1\nwait 1.5\n")) << g.error;
        EXPECT_TRUE(near(g.slot(k)->transform().position(), startPos))
            << "flower " << k << " at (" << g.slot(k)->transform().position().x << ", "
            << g.slot(k)->transform().position().y << ")";
        EXPECT_EQ(g.order(k), order) << "flower " << k;
        ASSERT_TRUE(g.play(g.drag(k, k))) << g.error;
        EXPECT_TRUE(g.slotDroped(k)) << "flower " << k << " still goes into its vase";
    }
}

TEST_P(DragQuizGames, SlotKCarriesTheColourOfTargetK) {
    DragQuizStage g(GetParam());
    g.untilDealt();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(g.slotColour(k), g.targetColour(k));
        EXPECT_FALSE(g.slotDroped(k));
        EXPECT_FALSE(g.targetDroped(k));
        ASSERT_EQ(g.slot(k)->children().size(), 1u) << "one picture made from its template";
    }
    EXPECT_NE(g.slotColour(0), g.slotColour(1));
    EXPECT_NE(g.slotColour(1), g.slotColour(2));
}

TEST_P(DragQuizGames, TheFirstMatchCutsTheInformationVoiceShort) {
    DragQuizStage g(GetParam());
    ASSERT_TRUE(g.informationVoice()->isPlaying()) << "it speaks as the scene opens";
    // The first flower is in place 2 s into the first deal, the first bird 2.1 s.
    g.run(2.2f);
    ASSERT_TRUE(g.informationVoice()->isPlaying());
    ASSERT_TRUE(g.play(g.drag(0, 0))) << g.error;
    EXPECT_FALSE(g.informationVoice()->isPlaying());
}

TEST_P(DragQuizGames, EveryColourOnceInDealsOfThreeThenTheFinale) {
    for (std::uint64_t seed : {1u, 6u}) {
        DragQuizStage g(GetParam(), seed);
        std::vector<MyColors> seen;
        const int deals = g.entries() / 3;
        for (int d = 0; d < deals; ++d) {
            ASSERT_TRUE(g.runUntil([&] { return g.dealIndex() == 3 * d; }));
            g.untilDealt();
            ASSERT_EQ(g.dealIndex(), 3 * d);
            for (int k = 0; k < 3; ++k) seen.push_back(g.slotColour(k));
            ASSERT_TRUE(g.playDeal()) << g.error;
            ASSERT_EQ(g.placed(), 3) << "seed " << seed << " deal " << d;
        }
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "no colour twice";
        EXPECT_EQ(static_cast<int>(seen.size()), g.entries());
        g.run(8.f);
        Node* homeButton = Objects::find("/KnopkaDomoy");
        Node* replayButton = Objects::find("/KnopkaObnovit");
        EXPECT_TRUE(near(homeButton->transform().position(), {-1, 0, 0}));
        EXPECT_TRUE(near(replayButton->transform().position(), {1, 0, 0}));
        EXPECT_EQ(g.voiceClip(), "voice/vse_pravilno");
        // The buttons came to rest over the middle pair: the last deal was cleared before they did.
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(g.slot(k)->children().empty()) << "slot " << k << " is cleared";
            EXPECT_TRUE(g.target(k)->children().empty() || g.target(k)->transform().localScale().x < 0.05f ||
                        std::fabs(g.target(k)->transform().position().y) > 6)
                << "target " << k << " is gone";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, DragQuizGames, ::testing::Values(DragQuiz::Cveti, DragQuiz::Ptici),
                         [](const auto& p) { return std::string(test::quizScene(p.param)); });

}  // namespace
