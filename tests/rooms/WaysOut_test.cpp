// Every way out of a colour room, in every room that has them: the back key leads to the colour
// houses, the home button to the main menu and the refresh button to the room anew, each through
// the fade.
#include <sstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneManager.h"
#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct WayOut {
    std::string name;
    std::string room;
    std::string line;   // one scenario line
    std::string scene;  // where it leads ("" for the room itself)
};

std::vector<WayOut> waysOut() {
    std::vector<WayOut> out;
    for (const char* room : {"beli", "rozovi", "cherni"}) {
        out.push_back({std::string(room) + " back key", room, "key back", "Domiki"});
        out.push_back({std::string(room) + " home button", room, "tap /HomeButton", "Main"});
        out.push_back({std::string(room) + " refresh button", room, "tap /Obnovit", room});
    }
    return out;
}

class RoomWaysOut : public test::RoomTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(RoomWaysOut, LeadThroughTheFade) {
    const WayOut& c = GetParam();
    rt->scenes().load(c.room);
    frame();
    ASSERT_EQ(Scenes::activeName(), c.room);
    ScenarioRunner runner(*rt);
    std::istringstream in("wait 1\n" + c.line + "\nwait 3\n");
    ASSERT_TRUE(runner.run(in, c.name)) << runner.error();
    std::vector<std::string> scenes;
    for (const auto& e : events)
        if (e.value("ev", "") == "scene") scenes.push_back(e.value("name", ""));
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1], c.scene);
    EXPECT_EQ(Scenes::activeName(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWaysOut, ::testing::ValuesIn(waysOut()), test::CaseName());

}  // namespace
