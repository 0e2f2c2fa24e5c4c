// Plays the seeded whole-game scenarios of the fruit, objects, flower and bird games on their real
// scenes through real taps and drags, and checks from the trace that each reached its finale having
// asked every colour of its scene once. Screenshots are noted, not drawn.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct QuizRun {
    const char* file;
    const char* scene;
    int colours;         ///< colours the scene asks, each once
    const char* suffix;  ///< the form of the colour's name the game speaks: "_rod" or the bare name
    int shots;
    int rateWindow;  ///< the rate window after the finale: 1 shown, 0 shut, -1 the scene has none
};

struct Played {
    std::vector<nlohmann::json> events;
    std::vector<std::string> shots;
    std::vector<nlohmann::json> dumps(const std::string& obj) const {
        std::vector<nlohmann::json> out;
        for (auto& e : events)
            if (e.value("ev", "") == "dump" && e.value("obj", "") == obj) out.push_back(e["state"]);
        return out;
    }
};

Played play(const QuizRun& g) {
    Played p;
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", 5);
    rt->trace().setSink([&](const std::string& l) { p.events.push_back(nlohmann::json::parse(l)); });
    EXPECT_TRUE(rt->scenes().loadNow(g.scene)) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    runner.screenshot = [&](Runtime&, const std::string& path, std::string&) {
        p.shots.push_back(path);
        return true;
    };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/" + g.file);
    EXPECT_TRUE(in) << g.file;
    EXPECT_TRUE(runner.run(in, g.file)) << runner.error();
    return p;
}

class QuizScenario : public ::testing::TestWithParam<QuizRun> {};

TEST_P(QuizScenario, WholeGameReachesTheFinaleAskingEveryColourOnce) {
    const QuizRun& g = GetParam();
    const Played p = play(g);
    EXPECT_EQ(static_cast<int>(p.shots.size()), g.shots);

    // Every colour of the scene's list was named in the form the game speaks.
    std::set<std::string> names;
    for (const char* c : {"beli", "cherni", "seri", "korichnevi", "fioletovi", "goluboy", "sini", "zeleni", "jelti",
                          "oranjevi", "krasni", "rozovi"})
        names.insert(std::string("voice/") + c + g.suffix);
    std::map<std::string, int> named;
    for (auto& e : p.events)
        if (e.value("ev", "") == "play" && e.value("obj", "") == "/Igra" && names.count(e["clip"])) ++named[e["clip"]];
    EXPECT_EQ(static_cast<int>(named.size()), g.colours);

    auto homeButton = p.dumps("/KnopkaDomoy");
    auto replayButton = p.dumps("/KnopkaObnovit");
    ASSERT_FALSE(homeButton.empty());
    ASSERT_FALSE(replayButton.empty());
    EXPECT_EQ(homeButton.front()["pos"], nlohmann::json({-1.0, 0.0, 0.0}));
    EXPECT_EQ(replayButton.front()["pos"], nlohmann::json({1.0, 0.0, 0.0}));
    EXPECT_TRUE(replayButton.front()["active"].get<bool>());

    std::vector<std::string> said;
    for (auto& e : p.events)
        if (e.value("ev", "") == "play" && e.value("obj", "") == "/Igra") said.push_back(e["clip"]);
    auto closing = std::find(said.begin(), said.end(), "voice/vse_pravilno");
    ASSERT_NE(closing, said.end()) << "the closing line";
    ASSERT_NE(closing, said.begin());
    EXPECT_TRUE(*(closing - 1) == "voice/ti_vse_nashel" || *(closing - 1) == "voice/ti_umnica") << *(closing - 1);

    if (g.rateWindow >= 0) {
        auto windows = p.dumps("/OkoshkoOcenit/Okno");
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]["active"].get<bool>(), g.rateWindow == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, QuizScenario,
                         ::testing::Values(QuizRun{"frukti_full_game.txt", "Frukti", 9, "_rod", 4, -1},
                                           QuizRun{"predmeti_full_game.txt", "Predmeti", 9, "_rod", 4, -1},
                                           QuizRun{"cveti_full_game.txt", "Cveti", 9, "", 4, -1},
                                           QuizRun{"ptici_full_game.txt", "Ptici", 9, "", 5, 1},
                                           QuizRun{"ptici_after_no.txt", "Ptici", 9, "", 0, 0},
                                           QuizRun{"cveti_taps.txt", "Cveti", 9, "", 0, -1},
                                           QuizRun{"ptici_taps.txt", "Ptici", 9, "", 0, 1}),
                         [](const auto& i) {
                             std::string n = i.param.file;
                             n = n.substr(0, n.find('.'));
                             std::erase(n, '_');
                             return n;
                         });

// The fruit game's late tap and replay: the finale does not change under a tap, the replay starts
// a new game.
TEST(QuizScenario, FruitFinaleIgnoresALateTapAndReplayStartsAgain) {
    const Played p = play({"frukti_full_game.txt", "Frukti", 9, "_rod", 4, -1});
    auto dumps = p.dumps("/Igra");
    ASSERT_EQ(dumps.size(), 3u);
    const auto& finale = dumps[0]["scripts"]["FruktiController"];
    EXPECT_EQ(finale["tekIndex"], 9);
    EXPECT_EQ(dumps[1]["scripts"]["FruktiController"], finale) << "a tap after the finale changes nothing";
    EXPECT_EQ(dumps[2]["scripts"]["FruktiController"]["tekIndex"], 0) << "the replayed game begins again";
}

}  // namespace

namespace {

// Each game's tile in the games menu opens it, and the back key returns to the menu.
class QuizMenu : public ::testing::TestWithParam<const char*> {};

TEST_P(QuizMenu, TileOpensTheGameAndBackReturns) {
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", 1);
    ASSERT_TRUE(rt->scenes().loadNow("MenuIgr")) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    std::istringstream in(std::string("wait 1\ntap /") + GetParam() + "\nwait 2\n");
    ASSERT_TRUE(runner.run(in, "tile.txt")) << runner.error();
    EXPECT_EQ(Scenes::activeName(), GetParam());
    std::istringstream back("wait 1\nkey back\nwait 2\n");
    ASSERT_TRUE(runner.run(back, "back.txt")) << runner.error();
    EXPECT_EQ(Scenes::activeName(), "MenuIgr");
}

INSTANTIATE_TEST_SUITE_P(Games, QuizMenu, ::testing::Values("Frukti", "Predmeti", "Cveti", "Ptici"),
                         [](const auto& p) { return std::string(p.param); });

}  // namespace
