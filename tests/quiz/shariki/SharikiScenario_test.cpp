#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/Game.h"
#include "platform/Api.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scenario/Trace.h"
#include "platform/scene/SceneManager.h"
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

    GameObject* igra = Objects::find("/Igra");
    ASSERT_NE(igra, nullptr);
    auto* sc = igra->get<SharikiController>();
    EXPECT_EQ(sc->tekIndex, 12);
    EXPECT_TRUE(sc->idetRazdacha);
    EXPECT_EQ(sc->knopkaDomoy->transform().position(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(sc->knopkaObnovit->transform().position(), (Vec3{1, 0, 0}));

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
        if (ev == "oneshot" && e.value("clip", "") == "sfx/error") ++errors;
    }
    EXPECT_EQ(colours.size(), 12u);
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.back(), "voice/vse_pravilno");
    const std::string final = said[said.size() - 2];
    EXPECT_TRUE(final == "voice/ti_vse_nashel" || final == "voice/ti_umnica") << final;
    EXPECT_GE(bursts, 24) << "two or three right balloons in each of twelve deals";
    EXPECT_LE(bursts, 36);
    EXPECT_GT(errors, 0) << "some wrong balloons were tapped on the way";
}

}  // namespace
