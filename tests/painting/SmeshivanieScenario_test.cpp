/*
 * Plays written scenarios against loaded scenes and judges them by the trace they leave. Each test
 * hands a scene name and a scenario file to the shared player, which runs them in a runtime of its
 * own and returns the parsed trace lines and screenshot paths. That runtime is gone before the
 * checks begin, so they read only recorded events: sounds, scene changes and state dumps. Dumps
 * are matched by position, so adding or moving one in a scenario shifts the indices used here.
 */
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

// What outlives the run: trace lines as JSON in the order they were emitted, and the path of each
// screenshot asked for.
struct Played {
    std::vector<nlohmann::json> lines;
    std::vector<std::string> shots;
};

// Plays a scenario on the real scene, through real hit-testing. Screenshots are taken by the player;
// here they are only counted.
Played play(const std::string& scene, const std::string& scenario) {
    registerGame();
    test::TestRuntime rt;
    Played p;
    // Installed before the scene loads, so the opening scene event is recorded too and comes first
    // in the list of scenes.
    rt->trace().setSink([&](const std::string& l) { p.lines.push_back(nlohmann::json::parse(l)); });
    // The ASSERT macros return without a value and cannot be used in a function that returns one.
    // A failure here is therefore recorded and the run goes on, leaving the caller with whatever
    // was traced.
    EXPECT_TRUE(rt->scenes().loadNow(scene)) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    runner.screenshot = [&](Runtime&, const std::string& path, std::string&) {
        p.shots.push_back(path);
        // Tells the runner that the screenshot succeeded, though no image is written.
        return true;
    };
    const std::string file = std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/" + scenario;
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    EXPECT_TRUE(runner.run(in, file)) << runner.error();
    return p;
}

// Names of the scenes in the order they were entered, repeats included; an event without a name
// gives an empty string.
std::vector<std::string> scenes(const Played& p) {
    std::vector<std::string> out;
    for (auto& l : p.lines)
        if (l["ev"] == "scene") out.push_back(l.value("name", ""));
    return out;
}

TEST(SmeshivanieScenario, MixesEveryPictureInEitherOrderAndRefreshes) {
    Played p = play("Smeshivanie", "smeshivanie_play.txt");
    EXPECT_EQ(p.shots.size(), 11u);

    std::vector<std::string> mixes;
    int applause = 0;
    bool instructionsStopped = false;
    std::vector<nlohmann::json> dumps;
    nlohmann::json halfPainted;
    for (auto& l : p.lines) {
        if (l["ev"] == "play" && l.value("obj", "") == "/KistiController") {
            std::string clip = l["clip"];
            // Keeps the part after the last underscore, so painting/mix_oranjevi is listed as
            // oranjevi. Other clips played by the controller are passed over.
            if (clip.find("painting/mix_") != std::string::npos) mixes.push_back(clip.substr(clip.rfind('_') + 1));
        }
        if (l["ev"] == "overlay" && l.value("clip", "") == "sfx/applause") ++applause;
        if (l["ev"] == "stop" && l.value("obj", "") == "/Informacia") instructionsStopped = true;
        if (l["ev"] == "dump" && l.value("obj", "") == "/KistiController")
            dumps.push_back(l["state"]["scripts"]["ColormixKistiController"]);
        // A later dump of this region would replace an earlier one. With no dump at all the value
        // stays null and equals neither true nor false, so both checks on it fail.
        if (l["ev"] == "dump" && l.value("obj", "") == "/Kartinki/Tykva/bok_levy")
            halfPainted = l["state"]["scripts"]["RaskrasMenyaColormix"];
    }
    EXPECT_TRUE(instructionsStopped) << "the first brush stops the instructions";
    // The red-only touch tints and is silent; the touch with no brush and the blue one on orange do nothing.
    EXPECT_EQ(halfPainted["cvet1raskrashen"], true);
    // The region has taken its first colour but not the second, so it does not yet count as
    // painted.
    EXPECT_EQ(halfPainted["raskrashen"], false);
    // Pumpkin: three orange, two green; piglet: one pink; balloons: purple, light blue, pink; elephant: grey.
    EXPECT_EQ(mixes, (std::vector<std::string>{"oranjevi", "oranjevi", "oranjevi", "zeleni", "zeleni", "rozovi",
                                               "fioletovi", "goluboy", "rozovi", "seri"}));
    EXPECT_EQ(applause, 2) << "the pumpkin and the balloons were finished";

    // Fatal, because the checks below index the dumps directly.
    ASSERT_EQ(dumps.size(), 5u);
    auto counts = [](const nlohmann::json& k) {
        std::vector<int> c;
        for (auto& pic : k["massivKartinok"]) c.push_back(pic["kolichestvoRaskrashen"]);
        return c;
    };
    EXPECT_EQ(counts(dumps[0]), (std::vector<int>{5, 0, 0, 0}));
    EXPECT_EQ(counts(dumps[1]), (std::vector<int>{5, 1, 0, 0}));
    // The counts add up to 5 + 1 + 3 + 1 = 10, one for each mixing clip listed above. The next
    // dump differs only in its last number.
    EXPECT_EQ(counts(dumps[2]), (std::vector<int>{5, 1, 3, 1}));
    EXPECT_EQ(counts(dumps[3]), (std::vector<int>{5, 1, 3, 0})) << "the refresh clears only the elephant";
    EXPECT_TRUE(dumps[3]["predVibranKist"].is_null()) << "no brush is tilted after a refresh";
    EXPECT_EQ(dumps[4]["tekKartinka"], 0) << "next from the last picture shows the first";
    EXPECT_EQ(dumps[4]["tekCvet"], "NOCOLOR");
    EXPECT_EQ(scenes(p), (std::vector<std::string>{"Smeshivanie", "MenuRaskraska"}))
        << "the back key leads to the painting menu";
}

TEST(MashinaScenario, EachTapRedrawsTheCarInTheNextColourAndTapsDuringItAreDropped) {
    Played p = play("Mashina", "mashina_play.txt");
    EXPECT_EQ(p.shots.size(), 4u);
    std::vector<nlohmann::json> dumps;
    int sounds = 0;
    for (auto& l : p.lines) {
        if (l["ev"] == "dump" && l.value("obj", "") == "/Mashina") dumps.push_back(l["state"]);
        if (l["ev"] == "play" && l.value("obj", "") == "/Mashina") ++sounds;
    }
    ASSERT_EQ(dumps.size(), 4u);
    // The index names the colour now in use, so it rises by one with each accepted tap and stays
    // put on a dropped one.
    auto index = [](const nlohmann::json& d) { return d["scripts"]["KrasimMashinu"]["cvetIndex"].get<int>(); };
    EXPECT_EQ(index(dumps[0]), 0);
    EXPECT_EQ(index(dumps[1]), 1) << "the tap during the redraw was dropped";
    // This dump falls inside the redraw; the next has the same index with the flag cleared, which
    // shows that the dropped tap did not start another redraw afterwards.
    EXPECT_EQ(dumps[1]["scripts"]["KrasimMashinu"]["ujeNajali"], true);
    EXPECT_EQ(index(dumps[2]), 1);
    EXPECT_EQ(dumps[2]["scripts"]["KrasimMashinu"]["ujeNajali"], false) << "the redraw is over";
    EXPECT_EQ(index(dumps[3]), 2);
    // Two accepted taps, 0 to 1 and 1 to 2, each play the sound once; the dropped tap is silent.
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(scenes(p), (std::vector<std::string>{"Mashina", "MenuRaskraska"}));
}

}  // namespace

namespace {

TEST(MenuRaskraskaScenario, EveryTileOpensItsGameAndTheBackKeyReturns) {
    Played p = play("MenuRaskraska", "menuraskraska_games.txt");
    // Each return to the menu loads it again and adds its own entry. The list ends with Kisti
    // because no scene is entered after it.
    EXPECT_EQ(scenes(p), (std::vector<std::string>{"MenuRaskraska", "Smeshivanie", "MenuRaskraska", "Mashina",
                                                   "MenuRaskraska", "Kisti"}));
}

}  // namespace
