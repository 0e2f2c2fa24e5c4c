/*
 * Runs a written scenario on the Main scene and judges it by the trace: links opened and state
 * dumps are collected as they are reported, then compared once the run has ended. Settings are
 * read directly at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/Nastroiki.h"
#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

// Plays tests/scenarios/main_rating.txt: the rate window, a wrong then a right answer at the gate,
// and the store page as the one link that leaves.
TEST(MainRatingScenario, RateWindowThroughTheGateToTheStore) {
    test::GameRuntime rt;
    std::vector<std::string> urls;
    std::vector<nlohmann::json> dumps;
    rt->trace().setSink([&](const std::string& l) {
        auto e = nlohmann::json::parse(l);
        if (e["ev"] == "url") urls.push_back(e["url"]);
        if (e["ev"] == "dump") dumps.push_back(e["state"]);
    });
    ASSERT_TRUE(rt->scenes().loadNow("Main"));
    ScenarioRunner runner(*rt);
    // Screenshot steps report success without drawing anything.
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return true; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/main_rating.txt");
    ASSERT_TRUE(in);
    ASSERT_TRUE(runner.run(in, "main_rating.txt")) << runner.error();

    ASSERT_EQ(dumps.size(), 3u);
    // The dumps are snapshots in scenario order. The taps are fixed, so the outcome rests on which
    // button is right: not 0 for the first question, 0 for the second.
    auto gate = [&](int i) { return dumps[static_cast<std::size_t>(i)]["scripts"]["ParentControl"]; };
    EXPECT_NE(gate(0)["pravilnayaKnopka"], 0) << "the first tap is a wrong answer";
    EXPECT_EQ(gate(1)["pravilnayaKnopka"], 0) << "the second tap is the right one";
    EXPECT_EQ(gate(0)["targetObject"], "/OkoshkoOcenit");
    EXPECT_FALSE(dumps[2]["active"].get<bool>()) << "the gate closed";
    // Comparing whole lists also proves that no second link was opened.
    EXPECT_EQ(urls, std::vector<std::string>{Nastroiki::storeLink(0)});
    EXPECT_EQ(Prefs::getInt("NajaliNet"), 1);
    EXPECT_EQ(Prefs::getInt("UjeOcenili2"), 1);
}
