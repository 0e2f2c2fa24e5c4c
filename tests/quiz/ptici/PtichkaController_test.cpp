#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "menus/OkoshkoOcenit.h"
#include "quiz/cveti/ParyStage.h"

using namespace raduga;
using raduga::test::Pary;
using raduga::test::ParyStage;

namespace {

TEST(PtichkaController, HousesAreReshuffledEveryDealWhileTheBirdsKeepTheirPlaces) {
    ParyStage g(Pary::Ptici, 3);
    PtichkaController* c = g.pc();
    std::vector<std::vector<Domik*>> orders;
    for (int d = 0; d < 3; ++d) {
        ASSERT_TRUE(g.runUntil([&] { return g.tekIndex() == 3 * d; }));
        g.untilDealt();
        orders.emplace_back();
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
    ParyStage g(Pary::Ptici);
    g.untilDealt();
    Node* eyes = g.pc()->massivDomikov[0]->glaza.get();
    ASSERT_TRUE(g.play(g.drag(0, 0))) << g.error;
    EXPECT_FALSE(eyes->liveSelf());
    g.run(0.25f);
    EXPECT_FALSE(eyes->liveSelf()) << "the bird is still on its way";
    g.run(0.1f);
    EXPECT_TRUE(eyes->liveSelf());
    EXPECT_EQ(g.slot(0)->transform().localScale().x, 0.f);
}

TEST(PtichkaController, HousesShrinkAwayFourTenthsApartWithTheirEyesShowing) {
    ParyStage g(Pary::Ptici);
    g.untilDealt();
    ASSERT_TRUE(g.playDeal()) << g.error;
    const std::size_t mark = g.events.size();
    ASSERT_TRUE(g.runUntil([&] { return Tween::busy(g.target(2)); }));
    g.run(0.3f);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(g.target(k)->get<Domik>()->glaza->liveSelf()) << "eyes out while shrinking";
    ASSERT_TRUE(g.runUntil([&] { return g.tekIndex() == 3; }));
    std::vector<float> starts;  // the next deal has shuffled the houses by now: by time, not by place
    for (auto& e : g.of("tween", nullptr, mark))
        if (e.value("obj", "").starts_with("/Domiki/") && e.value("phase", "") == "start" &&
            e.value("prop", "") == "scale")
            starts.push_back(e["t"].get<float>());
    ASSERT_EQ(starts.size(), 3u);
    std::sort(starts.begin(), starts.end());
    EXPECT_NEAR(starts[1] - starts[0], 0.4f, 2 * ParyStage::kDt);
    EXPECT_NEAR(starts[2] - starts[1], 0.4f, 2 * ParyStage::kDt);
}

// The rate window after the finale, as the prompt policy decides.
struct Ocenka {
    const char* id;
    std::function<void()> prefs;
    bool shown;
};

class PtichkaOcenka : public ::testing::TestWithParam<Ocenka> {};

TEST_P(PtichkaOcenka, FinishedGameAsksForTheRateWindow) {
    ParyStage g(Pary::Ptici);
    GetParam().prefs();
    const int deals = g.entries() / 3;
    for (int d = 0; d < deals; ++d) {
        ASSERT_TRUE(g.runUntil([&] { return g.tekIndex() == 3 * d; }));
        g.untilDealt();
        ASSERT_TRUE(g.playDeal()) << g.error;
    }
    Node* okno = Objects::find("/OkoshkoOcenit/Okno");
    ASSERT_NE(okno, nullptr);
    EXPECT_FALSE(okno->liveSelf()) << "not before the closing line";
    ASSERT_TRUE(g.runUntil([&] { return g.voiceClip() == "voice/vse_pravilno"; }));
    g.run(1.f);
    EXPECT_EQ(okno->liveSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Policy, PtichkaOcenka,
                         ::testing::Values(Ocenka{"FreshInstall", [] {}, true},
                                           Ocenka{"AfterNo", [] { Prefs::setInt("NajaliNet", 1); }, false},
                                           Ocenka{"AlreadyRated", [] { Prefs::setInt("UjeOcenili", 1); }, false}),
                         [](const auto& p) { return std::string(p.param.id); });

}  // namespace
