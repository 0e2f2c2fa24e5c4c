#pragma once
// The three ways out of every colour room: the back key to the colour houses, the home button to
// the main menu, and the refresh button into the same room anew, each through the fade.
#include <sstream>
#include <string>
#include <vector>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

namespace raduga::test {

struct WayOut {
    const char* name;
    const char* line;   ///< one scenario line
    const char* scene;  ///< where it leads; "" for the room itself
};

inline const WayOut kWaysOut[] = {
    {"back key to the colour houses", "key back", "Domiki"},
    {"home button to the main menu", "tap /HomeButton", "Main"},
    {"refresh button to the room anew", "tap /Obnovit", ""},
};

/// Loads the room, plays the line and returns the names of the scenes loaded, the room first.
inline std::vector<std::string> scenesAfter(RoomTest& t, const std::string& room, const std::string& line) {
    t.rt->scenes().load(room);
    t.frame();
    ScenarioRunner runner(*t.rt);
    std::istringstream in("wait 1\n" + line + "\nwait 3\n");
    EXPECT_TRUE(runner.run(in, line)) << runner.error();
    std::vector<std::string> scenes;
    for (const auto& e : t.events)
        if (e.value("ev", "") == "scene") scenes.push_back(e.value("name", ""));
    return scenes;
}

}  // namespace raduga::test
