#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Plays tests/scenarios/kisti_colouring.txt on the real scene, through real hit-testing, and checks
// what a child would have heard and seen. Screenshots are taken by the player; here they are only counted.
TEST(KistiScenario, ColoursTheHouseVisitsTheFlowerAndRefreshes) {
    registerGame();
    test::TestRuntime rt;
    std::vector<nlohmann::json> lines;
    rt->trace().setSink([&](const std::string& l) { lines.push_back(nlohmann::json::parse(l)); });
    ASSERT_TRUE(rt->scenes().loadNow("Kisti")) << rt->scenes().lastError();

    ScenarioRunner runner(*rt);
    std::vector<std::string> shots;
    runner.screenshot = [&](Runtime&, const std::string& path, std::string&) {
        shots.push_back(path);
        return true;
    };
    const std::string file = std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/kisti_colouring.txt";
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    ASSERT_TRUE(runner.run(in, file)) << runner.error();
    EXPECT_EQ(shots.size(), 9u);

    std::vector<std::string> sounds;
    int fireworks = 0;
    std::vector<nlohmann::json> dumps;
    std::vector<std::string> scenes;
    for (auto& l : lines) {
        if (l["ev"] == "scene") scenes.push_back(l.value("name", ""));
        if (l["ev"] == "overlay") sounds.push_back(l["clip"]);
        if (l["ev"] == "particles" && l.value("obj", "") == "/Salyut" && l.value("action", "") == "play") ++fireworks;
        if (l["ev"] == "dump" && l.value("obj", "") == "/KistiController")
            dumps.push_back(l["state"]["scripts"]["KistiController"]);
    }
    // Six regions of the house (the touch with no brush and the one with the wrong brush are silent),
    // applause with the last of them, then the flower's stem.
    std::vector<std::string> expected(6, "sfx/brush");
    expected.push_back("sfx/applause");
    expected.push_back("sfx/brush");
    EXPECT_EQ(sounds, expected);
    EXPECT_EQ(fireworks, 1);

    ASSERT_EQ(dumps.size(), 4u);
    auto counts = [](const nlohmann::json& k) {
        std::vector<int> c;
        for (auto& p : k["massivKartinok"]) c.push_back(p["kolichestvoRaskrashen"]);
        return c;
    };
    EXPECT_EQ(counts(dumps[0]), (std::vector<int>{6, 0, 0, 0}));
    EXPECT_EQ(counts(dumps[1]), (std::vector<int>{6, 1, 0, 0})) << "the house keeps its colours while away";
    EXPECT_EQ(dumps[1]["tekCvet"], "NOCOLOR");
    EXPECT_EQ(counts(dumps[2]), (std::vector<int>{0, 1, 0, 0})) << "the refresh clears only the house";
    EXPECT_EQ(dumps[3]["tekKartinka"], 3) << "back from the first picture shows the last";
    EXPECT_EQ(dumps[3]["isMoving"], false);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Kisti", "MenuRaskraska"}))
        << "the back key leads to the painting menu";
}

}  // namespace
