// The room things that answer a tap with a short move and a sound of their own, on their real
// scenes: tapped fast and repeatedly, each answers once (the tap gate), moves while it answers,
// comes back exactly to rest, and answers again to the next tap.
#include "rooms/objects/TapWobble.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/core/Trace.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct Row {
    const char* scene;
    const char* path;
    const char* motion;
    const char* clip;
};

const Row kRows[] = {
    {"rozovi", "/Room/Sobachka", "hop", "sfx/taps/tyav"},
    {"rozovi", "/Room/Kolesiko/Xomyak", "squeeze", "sfx/taps/pisk"},
    {"rozovi", "/Room/Akvarium/Ribka", "blush", "sfx/taps/bulk"},
    {"jelti", "/Room/Gnom", "hop", "sfx/taps/ohoho"},
    {"krasni", "/Room/Sobachka", "hop", "sfx/taps/gav"},
    {"zeleni", "/Room/Ptichka", "hop", "sfx/taps/pip"},
    {"zeleni", "/Room/Chashka", "squeeze", "sfx/taps/dzin"},
    {"oranjevi", "/Room/Blender", "squeeze", "sfx/taps/vzhik"},
    {"oranjevi", "/Room/Vesi", "squeeze", "sfx/taps/klats"},
    {"oranjevi", "/Room/Gorshok", "wobble", "sfx/taps/tuk"},
    {"cherni", "/Room/Gorshok", "wobble", "sfx/taps/boing"},
};

/// The one number the motion changes, and its size at rest (for a relative check).
float looks(Node& o, const std::string& motion) {
    if (motion == "hop") return o.transform().localPosition().y;
    if (motion == "wobble") return o.transform().localRotationZ();
    if (motion == "squeeze") return o.transform().localScale().y;
    const SpriteView* sr = o.get<SpriteView>();
    return sr ? sr->color.r + sr->color.g + sr->color.b : 0;
}

TEST(TapWobble, FastTapsGiveOneAnswerThatEndsAtRest) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string(r.scene) + " " + r.path);
        test::TestRuntime rt;
        int sounds = 0;
        rt->trace().setSink([&](const std::string& l) {
            auto j = nlohmann::json::parse(l);
            if (j.value("ev", "") == "overlay" && j.value("obj", "") == r.path && j.value("clip", "") == r.clip)
                ++sounds;
        });
        ASSERT_TRUE(rt->scenes().loadNow(r.scene)) << rt->scenes().lastError();
        ScenarioRunner runner(*rt);
        auto run = [&](const std::string& text) {
            std::istringstream in(text);
            EXPECT_TRUE(runner.run(in, r.scene)) << runner.error();
        };
        run("wait 1\n");
        Node* o = rt->world().findPath(r.path);
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(o->get<TapWobble>()->motion, r.motion);
        const float rest = looks(*o, r.motion);
        const std::string tap = std::string("tap ") + r.path + "\n";
        run(tap + tap + tap + tap);  // four taps in eight frames, all inside one answer
        EXPECT_GT(std::fabs(looks(*o, r.motion) - rest), 0.01f) << "it moves while it answers";
        EXPECT_EQ(sounds, 1) << "one answer to the burst";
        run("wait 1\n");
        EXPECT_NEAR(looks(*o, r.motion), rest, 1e-5f) << "back at rest";
        EXPECT_FALSE(o->get<TapWobble>()->busy);
        run(tap + "wait 1\n");
        EXPECT_EQ(sounds, 2) << "the next tap answers again";
        EXPECT_NEAR(looks(*o, r.motion), rest, 1e-5f);
        rt->trace().setSink({});
    }
}

}  // namespace
