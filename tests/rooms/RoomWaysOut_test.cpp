// The ways out of the rooms: the back key, home and refresh lead where
// they should, through the fade. (That every room is whole at every screen shape is checked for all
// scenes in tests/scenes.)
#include <sstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

const char* const kRooms[] = {"krasni", "goluboy", "sini", "seri", "beli", "rozovi", "cherni"};

struct WayOut {
    const char* room;
    const char* line;   // one scenario line
    const char* scene;  // where it leads
    std::string name;
};

std::vector<WayOut> waysOut() {
    std::vector<WayOut> out;
    for (const char* r : kRooms) {
        out.push_back({r, "key back", "Domiki", std::string(r) + " back key to the colour houses"});
        out.push_back({r, "tap /HomeButton", "Main", std::string(r) + " home button to the main menu"});
        out.push_back({r, "tap /Obnovit", r, std::string(r) + " refresh button to the room anew"});
    }
    return out;
}

class WaysOut : public test::RoomTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, LeadThroughTheFade) {
    const WayOut& c = GetParam();
    rt->scenes().load(c.room);
    frame();
    ScenarioRunner runner(*rt);
    std::istringstream in(std::string("wait 1\n") + c.line + "\nwait 3\n");
    ASSERT_TRUE(runner.run(in, c.name)) << runner.error();
    std::vector<std::string> scenes;
    for (const auto& e : events)
        if (e.value("ev", "") == "scene") scenes.push_back(e.value("name", ""));
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1], c.scene);
    EXPECT_EQ(Scenes::activeName(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WaysOut, ::testing::ValuesIn(waysOut()), test::CaseName());

}  // namespace
