#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/Game.h"
#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "quiz/shariki/SharikiController.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Plays tests/scenarios/shariki_full_game.txt on the real scene through real taps and checks that it
// reaches the finale having asked every colour once. Screenshots are noted, not drawn.
TEST(SharikiScenario, WholeGameReachesTheFinale) {
    registerGame();
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", 2026);
    std::vector<nlohmann::json> events;
    rt->trace().setSink([&](const std::string& l) { events.push_back(nlohmann::json::parse(l)); });
    ASSERT_TRUE(rt->scenes().loadNow("Shariki")) << rt->scenes().lastError();

    ScenarioRunner runner(*rt);
    std::vector<std::string> shots;
    runner.screenshot = [&](Runtime&, const std::string& path, std::string&) {
        shots.push_back(path);
        return true;
    };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/shariki_full_game.txt");
    ASSERT_TRUE(in);
    ASSERT_TRUE(runner.run(in, "shariki_full_game.txt")) << runner.error();
    EXPECT_EQ(shots.size(), 5u);

    // The dumps before the replay tap: the finale, untouched by the later tap on a balloon.
    std::vector<nlohmann::json> dumps;
    for (auto& e : events)
        if (e.value("ev", "") == "dump" && e.value("obj", "") == "/Igra")
            dumps.push_back(e["state"]["scripts"]["SharikiController"]);
    ASSERT_GE(dumps.size(), 3u);
    const auto& finale = dumps[dumps.size() - 3];
    const auto& afterTap = dumps[dumps.size() - 2];
    EXPECT_EQ(finale["tekIndex"], 12);
    EXPECT_EQ(finale["idetRazdacha"], true);
    EXPECT_EQ(afterTap, finale) << "a tap after the finale changes nothing";
    std::map<std::string, nlohmann::json> buttons;
    for (auto& e : events)
        if (e.value("ev", "") == "dump" && e.value("obj", "").starts_with("/Knopka"))
            buttons[e["obj"]] = e["state"]["pos"];
    EXPECT_EQ(buttons["/KnopkaDomoy"], nlohmann::json({-1.0, 0.0, 0.0}));
    EXPECT_EQ(buttons["/KnopkaObnovit"], nlohmann::json({1.0, 0.0, 0.0}));

    // The replay button opened the scene again: a new game at its first deal.
    int loads = 0;
    for (auto& e : events)
        if (e.value("ev", "") == "scene" && e.value("name", "") == "Shariki") ++loads;
    EXPECT_EQ(loads, 2);
    const auto& replay = dumps.back();
    EXPECT_EQ(replay["tekIndex"], 0);
    EXPECT_EQ(replay["idetRazdacha"], true) << "the new game is laying out its first deal";

    // What the voice said: twelve different colour names, then the final praise and the closing line.
    std::set<std::string> colours;
    std::vector<std::string> said;
    int bursts = 0, errors = 0;
    for (auto& e : events) {
        const std::string ev = e.value("ev", "");
        if (ev == "play" && e.value("obj", "") == "/Igra") {
            said.push_back(e["clip"]);
            if (said.back().ends_with("_mn")) colours.insert(said.back());
        }
        if (ev == "play" && e.value("obj", "") == "/Vzriv") ++bursts;
        if (ev == "overlay" && e.value("clip", "") == "sfx/error") ++errors;
    }
    EXPECT_EQ(colours.size(), 12u);
    ASSERT_GE(said.size(), 2u);
    // The replayed game has begun its task voice by now; look at what came before the reload.
    auto closing = std::find(said.begin(), said.end(), "voice/vse_pravilno");
    ASSERT_NE(closing, said.end());
    ASSERT_NE(closing, said.begin());
    const std::string final = *(closing - 1);
    EXPECT_TRUE(final == "voice/ti_vse_nashel" || final == "voice/ti_umnica") << final;
    EXPECT_GE(bursts, 24) << "two or three right balloons in each of twelve deals";
    EXPECT_LE(bursts, 36);
    EXPECT_GT(errors, 0) << "some wrong balloons were tapped on the way";
}

struct WayOut {
    const char* name;
    const char* line;   // one scenario line
    const char* scene;  // where it leads
};

// The balloon game leaves like the other game scenes: home to the main menu, back to its own menu.
const WayOut kWaysOut[] = {
    {"home_button_to_the_main_menu", "tap /KnopkaDomoy", "Main"},
    {"back_key_to_the_games_menu", "key back", "MenuIgr"},
};

class SharikiWaysOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(SharikiWaysOut, LeadOutOfTheGame) {
    registerGame();
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", 1);
    ASSERT_TRUE(rt->scenes().loadNow("Shariki")) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    std::istringstream in(std::string("wait 0.5\n") + GetParam().line + "\nwait 1.5\n");
    ASSERT_TRUE(runner.run(in, "way_out.txt")) << runner.error();
    EXPECT_EQ(Scenes::activeName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Shariki, SharikiWaysOut, ::testing::ValuesIn(kWaysOut),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
