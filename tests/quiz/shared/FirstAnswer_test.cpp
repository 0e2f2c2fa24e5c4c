// The first-answer rule in every quiz game: the first tap or drop after a question opens is what the
// progress record keeps, so a wrong try followed by a right one stays wrong, and nothing else counts.
#include <gtest/gtest.h>

#include "conventions/ProgressRecord.h"
#include "quiz/cveti/DragQuizStage.h"
#include "quiz/frukti/FrameGameStage.h"
#include "quiz/shariki/SharikiStage.h"

using namespace raduga;
using raduga::test::DragQuiz;
using raduga::test::FrameQuiz;

namespace {

ProgressRecord record(const raduga::test::TestRuntime& rt) {
    return ProgressRecord(rt.dataDir + "/" + ProgressRecord::kFile);
}

TEST(FirstAnswer, BalloonsKeepTheDealsFirstTapOnly) {
    test::SharikiStage g;
    ASSERT_TRUE(g.untilPlaying());
    const MyColors first = g.asked();
    const float chance = static_cast<float>(g.balloons(true).size()) /
                         static_cast<float>(g.balloons(true).size() + g.balloons(false).size());
    ASSERT_GT(chance, 0.f);
    ASSERT_LT(chance, 1.f);
    g.sc->NajaliNaSharik(g.balloons(false).front());  // wrong, then every right one
    g.burstAll();
    auto r = record(g.rt);
    ASSERT_EQ(r.lastAnswers(first).size(), 1u) << "one answer a deal";
    EXPECT_FALSE(r.lastAnswers(first)[0].right) << "the wrong tap came first";
    EXPECT_GE(r.lastAnswers(first)[0].seconds, 0.f);
    EXPECT_NEAR(r.lastAnswers(first)[0].chance, chance, 1e-4f) << "the share of balloons of the asked colour";
    EXPECT_EQ(r.lastAnswers(first)[0].game, "Shariki");

    ASSERT_TRUE(g.runUntil([&] { return !g.sc->idetRazdacha && g.asked() != first; }));
    const MyColors second = g.asked();
    g.run(1.5f);
    g.burstAll();
    r = record(g.rt);
    ASSERT_EQ(r.lastAnswers(second).size(), 1u);
    EXPECT_TRUE(r.lastAnswers(second)[0].right);
    EXPECT_NEAR(r.lastAnswers(second)[0].seconds, 1.5f, 0.05f) << "timed from when taps count";
    EXPECT_EQ(r.lastAnswers(first).size(), 1u);
}

class FirstAnswerFrames : public ::testing::TestWithParam<FrameQuiz> {};

TEST_P(FirstAnswerFrames, AWrongTapThenARightOneCountsAsWrong) {
    test::FrameGameStage g({.quiz = GetParam()});
    ASSERT_TRUE(g.untilDealt());
    const MyColors first = g.asked();
    g.tap(g.wrong());
    ASSERT_TRUE(g.runUntil([&] { return !g.alreadyTapped(); }));
    g.tap(g.right());
    ASSERT_TRUE(g.runUntil([&] { return g.dealIndex() == 1; }));
    auto r = record(g.rt);
    ASSERT_EQ(r.lastAnswers(first).size(), 1u);
    EXPECT_FALSE(r.lastAnswers(first)[0].right);
    EXPECT_NEAR(r.lastAnswers(first)[0].chance, 1.f / static_cast<float>(g.frames.size()), 1e-4f)
        << "one frame is right";
    EXPECT_EQ(gameKind(r.lastAnswers(first)[0].game), GameKind::picking);

    ASSERT_TRUE(g.untilDealt());
    const MyColors second = g.asked();
    g.tap(g.right());
    g.run(0.2f);
    r = record(g.rt);
    ASSERT_EQ(r.lastAnswers(second).size(), 1u);
    EXPECT_TRUE(r.lastAnswers(second)[0].right);
}

INSTANTIATE_TEST_SUITE_P(Games, FirstAnswerFrames, ::testing::Values(FrameQuiz::Frukti, FrameQuiz::Predmeti),
                         [](const auto& i) { return std::string(test::quizScene(i.param)); });

class FirstAnswerPairs : public ::testing::TestWithParam<DragQuiz> {};

// Each carried slot is one question: its first drop on a target is its answer.
TEST_P(FirstAnswerPairs, EachSlotsFirstDropOnATargetCounts) {
    test::DragQuizStage g(GetParam());
    ASSERT_TRUE(g.loaded);
    g.untilDealt();
    auto home = [&](int k) {
        for (int t = 0; t < 3; ++t)
            if (g.targetColour(t) == g.slotColour(k)) return t;
        return -1;
    };
    const int otherTarget = home(1);  // slot 0 tried in slot 1's target first
    ASSERT_GE(otherTarget, 0);
    ASSERT_TRUE(g.play(g.drag(0, otherTarget) + "wait 1\n" + g.drag(0, home(0)) + "wait 0.5\n" + g.drag(1, home(1)) +
                       "wait 0.5\n"))
        << g.error;
    ASSERT_TRUE(g.slotDroped(0) && g.slotDroped(1));
    auto r = record(g.rt);
    ASSERT_EQ(r.lastAnswers(g.slotColour(0)).size(), 1u);
    EXPECT_FALSE(r.lastAnswers(g.slotColour(0))[0].right) << "the wrong drop came first";
    EXPECT_EQ(gameKind(r.lastAnswers(g.slotColour(0))[0].game), GameKind::sorting);
    ASSERT_EQ(r.lastAnswers(g.slotColour(1)).size(), 1u);
    EXPECT_TRUE(r.lastAnswers(g.slotColour(1))[0].right);
    EXPECT_TRUE(r.lastAnswers(g.slotColour(2)).empty()) << "not yet carried";
}

// The last slot of a deal can only go into the one target left open (the full ones refuse it): that
// is no answer, or a child who guesses would score well above what guessing earns.
TEST_P(FirstAnswerPairs, TheLastSlotOfADealHasNoChoiceAndIsNotRecorded) {
    test::DragQuizStage g(GetParam());
    ASSERT_TRUE(g.loaded);
    g.untilDealt();
    ASSERT_TRUE(g.playDeal()) << g.error;
    ASSERT_EQ(g.placed(), 3);
    auto r = record(g.rt);
    ASSERT_EQ(r.lastAnswers(g.slotColour(0)).size(), 1u) << "three targets open";
    EXPECT_NEAR(r.lastAnswers(g.slotColour(0))[0].chance, 1 / 3.f, 1e-3f);
    ASSERT_EQ(r.lastAnswers(g.slotColour(1)).size(), 1u) << "two open";
    EXPECT_NEAR(r.lastAnswers(g.slotColour(1))[0].chance, 0.5f, 1e-3f);
    EXPECT_TRUE(r.lastAnswers(g.slotColour(2)).empty()) << "one open: no choice";
}

INSTANTIATE_TEST_SUITE_P(Games, FirstAnswerPairs, ::testing::Values(DragQuiz::Cveti, DragQuiz::Ptici),
                         [](const auto& i) { return std::string(test::quizScene(i.param)); });

}  // namespace
