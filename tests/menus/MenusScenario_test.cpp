/*
 * Runs a scripted walk through the menus on a real runtime and judges the route by the trace it
 * leaves. Scene events give the order of scenes and dump events carry node state, both collected
 * by a sink that has to be set before Main is loaded, or the first entry would be lost.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

// Plays tests/scenarios/menus_to_room.txt through real taps and drags and checks the way it took.
TEST(MenusScenario, MainToTheSliderFlingThenIntoTheBlackRoomAndBack) {
    test::GameRuntime rt;
    std::vector<std::string> scenes;
    std::vector<nlohmann::json> dumps;
    rt->trace().setSink([&](const std::string& l) {
        auto e = nlohmann::json::parse(l);
        if (e["ev"] == "scene") scenes.push_back(e["name"]);
        if (e["ev"] == "dump") dumps.push_back(e);
    });
    ASSERT_TRUE(rt->scenes().loadNow("Main"));
    ScenarioRunner runner(*rt);
    int shots = 0;
    // The comma expression counts the shot and then yields true, so the runner goes on without a
    // picture being made here.
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots, true; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/menus_to_room.txt");
    ASSERT_TRUE(in);
    ASSERT_TRUE(runner.run(in, "menus_to_room.txt")) << runner.error();

    EXPECT_EQ(scenes, (std::vector<std::string>{"Main", "Domiki", "cherni", "Domiki"}));
    EXPECT_EQ(shots, 5);
    // An assertion, because the lines below index three dumps and would read past a shorter
    // vector.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_FALSE(dumps[0]["state"]["active"].get<bool>()) << "the hamster has crossed and gone";
    EXPECT_FLOAT_EQ(dumps[1]["state"]["pos"][0].get<float>(), -4.5f) << "flung by exactly one house";
    EXPECT_TRUE(dumps[2]["state"]["liveInTree"].get<bool>());
    EXPECT_FALSE(rt.device().quitRequested());
}
