// A finger resting anywhere, on the real scenes: on the background, on a toy or on a button, it
// never keeps another finger's tap on a gnome, a house or a quiz frame from its reaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/input/PointerRouter.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct Place {
    const char* kind;  ///< what the finger rests on
    const char* at;    ///< a selector, or "X Y" in world units
};

struct Row {
    const char* scene;
    int seed;
    float settle;        ///< seconds after the load before the fingers come
    const char* tapped;  ///< selector
    std::vector<Place> rests;
};

const Row kRows[] = {
    {"krasni", 1, 1, "/Room/Gnom", {{"background", "-1 3.5"}, {"toy", "/Room/Kubik"}, {"button", "/Obnovit"}}},
    {"cherni", 1, 1, "/Room/Gnom", {{"background", "-1 3.5"}, {"toy", "/Room/sliv"}, {"button", "/Obnovit"}}},
    {"Domiki", 1, 1.5f, "/Slider/Stage_1", {{"background", "0 -4.2"}, {"button", "/HomeButton"}}},
    {"Frukti", 5, 2.2f, "@FruktiController.massivRamok[0]", {{"background", "0 4.2"}, {"button", "/KnopkaDomoy"}}},
};

struct Outcome {
    std::vector<std::string> events;  ///< "ev obj" of everything after the tap, in order
    std::string scene;                ///< the scene at the end
};

/// Loads the scene, lets it settle, rests finger 2 at `rest` (if any), taps with another finger and
/// watches for a second; the resting finger is then taken away as the system would (a cancel).
Outcome play(const Row& r, const std::optional<Place>& rest) {
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", static_cast<std::uint64_t>(r.seed));
    Outcome out;
    bool watching = false;
    rt->trace().setSink([&](const std::string& l) {
        if (!watching) return;
        auto j = nlohmann::json::parse(l);
        out.events.push_back(j.value("ev", "") + " " + j.value("obj", ""));
    });
    EXPECT_TRUE(rt->scenes().loadNow(r.scene)) << rt->scenes().lastError();
    ScenarioRunner runner(*rt);
    auto run = [&](const std::string& text) {
        std::istringstream in(text);
        EXPECT_TRUE(runner.run(in, r.scene)) << runner.error();
    };
    run("wait " + std::to_string(r.settle) + "\n");
    if (rest) {
        std::string at = rest->at;
        if (at[0] == '/' || at[0] == '@') {
            std::string err;
            Node* o = runner.select(at, err);
            EXPECT_NE(o, nullptr) << err;
            if (o) rt->input().queue({InputEvent::Kind::Press, 2, runner.screenPointOf(*o)});
            run("frames 2\n");
        } else {
            run("press " + at + " finger 2\nframes 1\n");
        }
    }
    watching = true;
    run(std::string("tap ") + r.tapped + "\nwait 1\n");
    watching = false;
    if (rest) run("cancel finger 2\n");
    out.scene = rt->scenes().activeName();
    return out;
}

TEST(AnyFinger, ARestingFingerNeverBlocksATapOnTheRealScenes) {
    for (const Row& r : kRows) {
        Outcome alone = play(r, std::nullopt);
        ASSERT_FALSE(alone.events.empty()) << r.scene << ": the tap alone shows a reaction";
        for (const Place& p : r.rests) {
            Outcome with = play(r, p);
            // Everything the lone tap set off happens with the finger resting too.
            std::multiset<std::string> have(with.events.begin(), with.events.end());
            for (const std::string& e : alone.events) {
                auto it = have.find(e);
                EXPECT_NE(it, have.end()) << r.scene << ", resting on the " << p.kind << ": no " << e;
                if (it != have.end()) have.erase(it);
            }
            EXPECT_EQ(with.scene, alone.scene) << r.scene << ", resting on the " << p.kind;
        }
    }
}

}  // namespace
