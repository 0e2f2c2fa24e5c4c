/*
 * Plays the bird game through the shared drag stage and checks the houses, their eyes and the rate
 * window. Each deal uses three entries, so the deal index runs 0, 3, 6, and tests wait for the
 * next multiple of three before they play on. Order and visibility are read from the live nodes,
 * while the spacing of the shrinking houses is measured from tween events in the trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "menus/OkoshkoOcenit.h"
#include "quiz/cveti/DragQuizStage.h"

using namespace raduga;
using raduga::test::DragQuiz;
using raduga::test::DragQuizStage;

namespace {

TEST(PtichkaController, HousesAreReshuffledEveryDealWhileTheBirdsKeepTheirPlaces) {
    // The seed is fixed because the last check needs a visible change: with six possible orders,
    // even fair shuffles would give three equal ones about once in 36 seeds.
    DragQuizStage g(DragQuiz::Ptici, 3);
    PtichkaController* c = g.pc();
    std::vector<std::vector<Domik*>> orders;
    for (int d = 0; d < 3; ++d) {
        ASSERT_TRUE(g.runUntil([&] { return g.dealIndex() == 3 * d; }));
        g.untilDealt();
        orders.emplace_back();
        // Stores which house stands at each index, not where it is, so the orders can be compared
        // after later shuffles.
        for (auto& r : c->massivDomikov) orders.back().push_back(r.get());
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g.slot(k)->transform().position(), c->ptichkaStartPos[static_cast<std::size_t>(k)]);
            EXPECT_FALSE(Objects::find("/Domiki/Domik" + std::to_string(k) + "/Glaza")->liveSelf())
                << "eyes hidden when the house is recoloured";
        }
        ASSERT_TRUE(g.playDeal()) << g.error;
    }
    EXPECT_TRUE(orders[0] != orders[1] || orders[1] != orders[2]) << "a new arrangement of houses with this seed";
}

TEST(PtichkaController, AnAcceptedBirdShrinksIntoTheEntranceAndOnlyThenTheEyesLookOut) {
    DragQuizStage g(DragQuiz::Ptici);
    g.untilDealt();
    Node* eyes = g.pc()->massivDomikov[0]->glaza.get();
    ASSERT_TRUE(g.play(g.drag(0, 0))) << g.error;
    EXPECT_FALSE(eyes->liveSelf());
    // The two checks bracket the moment: the eyes are still hidden 0.25 s after the drag and out
    // by 0.35 s.
    g.run(0.25f);
    EXPECT_FALSE(eyes->liveSelf()) << "the bird is still on its way";
    g.run(0.1f);
    EXPECT_TRUE(eyes->liveSelf());
    EXPECT_EQ(g.slot(0)->transform().localScale().x, 0.f);
}

TEST(PtichkaController, HousesShrinkAwayFourTenthsApartWithTheirEyesShowing) {
    DragQuizStage g(DragQuiz::Ptici);
    g.untilDealt();
    ASSERT_TRUE(g.playDeal()) << g.error;
    // Taken before the wait, since the first house may start shrinking during it and its start
    // event must be counted.
    const std::size_t mark = g.events.size();
    ASSERT_TRUE(g.runUntil([&] { return Tween::busy(g.target(2)); }));
    g.run(0.3f);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(g.target(k)->get<Domik>()->glaza->liveSelf()) << "eyes out while shrinking";
    ASSERT_TRUE(g.runUntil([&] { return g.dealIndex() == 3; }));
    std::vector<float> starts;  // the next deal has shuffled the houses by now: by time, not by place
    for (auto& e : g.of("tween", nullptr, mark))
        if (e.value("obj", "").starts_with("/Domiki/") && e.value("phase", "") == "start" &&
            e.value("prop", "") == "scale")
            starts.push_back(e["t"].get<float>());
    ASSERT_EQ(starts.size(), 3u);
    std::sort(starts.begin(), starts.end());
    // A tween starts on a frame, so each gap may be off by a little; two frame steps are allowed.
    EXPECT_NEAR(starts[1] - starts[0], 0.4f, 2 * DragQuizStage::kDt);
    EXPECT_NEAR(starts[2] - starts[1], 0.4f, 2 * DragQuizStage::kDt);
}

// The rate window after the finale, as the prompt policy decides.
struct RateCase {
    const char* id;
    std::function<void()> prefs;
    bool shown;
};

class PtichkaRateWindow : public ::testing::TestWithParam<RateCase> {};

TEST_P(PtichkaRateWindow, FinishedGameAsksForTheRateWindow) {
    DragQuizStage g(DragQuiz::Ptici);
    // Set before the first deal is played, so the stored answers are in place long before the
    // finale.
    GetParam().prefs();
    const int deals = g.entries() / 3;
    for (int d = 0; d < deals; ++d) {
        ASSERT_TRUE(g.runUntil([&] { return g.dealIndex() == 3 * d; }));
        g.untilDealt();
        ASSERT_TRUE(g.playDeal()) << g.error;
    }
    Node* window = Objects::find("/OkoshkoOcenit/Okno");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->liveSelf()) << "not before the closing line";
    ASSERT_TRUE(g.runUntil([&] { return g.voiceClip() == "voice/vse_pravilno"; }));
    // The same wait serves all rows: the fresh install shows the window is up by now, which gives
    // meaning to its absence in the others.
    g.run(1.f);
    EXPECT_EQ(window->liveSelf(), GetParam().shown);
}

// The ids become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Policy, PtichkaRateWindow,
                         ::testing::Values(RateCase{"FreshInstall", [] {}, true},
                                           RateCase{"AfterNo", [] { Prefs::setInt("NajaliNet", 1); }, false},
                                           RateCase{"AlreadyRated", [] { Prefs::setInt("UjeOcenili", 1); }, false}),
                         [](const auto& p) { return std::string(p.param.id); });

}  // namespace
