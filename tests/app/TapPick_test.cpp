// Tap to pick, over every kind of carried piece in the game, on its real scene: two taps (or a tap
// and a drag from the lifted piece) end in the same world and the same trace as the drag they
// stand for; a lifted piece left alone goes back as a released drag does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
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

struct Kind {
    const char* name;  ///< the script that carries the piece
    const char* scene;
    int seed;
    double settle;      ///< seconds after the scene loads before the first touch
    const char* piece;  ///< selector
    const char* right;  ///< where it belongs: a selector, or "X Y" in world units
    const char* wrong;  ///< a target that refuses it (or another place)
    /// The room follows the path or the holding, not only the drop: a physics toy lands where the
    /// finger let go (a drag lags a little behind the finger, a tap does not), the dog's gaze follows
    /// the toy, the can and the kettle pour on the way, the salt spills while held. For these only
    /// the piece itself is compared, to within a unit.
    bool loose = false;
};

// Nothing: a point of the room's floor where no target stands.
constexpr const char* kNothing = "0 -4.3";

const Kind kKinds[] = {
    {"Krasni_Igrushki", "krasni", 1, 1, "/Room/Usi", "/Room/Gnom/Odejda", "/Room/Popugay"},
    {"krasni_pechene", "krasni", 1, 1, "/Room/Pechene", "/Room/Gnom", "/Room/Popugay", true},
    {"DragObject", "krasni", 1, 1, "/Room/Kubik", "0 2", "-3 1", true},
    {"goluboy_instrumenti", "goluboy", 1, 1, "/Room/Krug", "/Room/TenKrug", "/Room/TenKvadrat"},
    {"sini_trusi", "sini", 1, 1, "/Room/Trusi1", "/Room/Mesto1", "5 1"},
    {"Zeleni_lojka", "zeleni", 1, 1, "/Room/Lojka", "/Room/Gnom/RotZona", "/Room/Chaynik"},
    {"Zeleni_chaynik", "zeleni", 1, 1, "/Room/Chaynik", "1 0.5", "-3 1", true},
    {"zeleni_solonka", "zeleni", 1, 1, "/Room/Solonka", "1 0.5", "-3 1", true},
    {"SokPyet", "oranjevi", 1, 1, "/Room/Stakan", "/Room/Gnom", "-3 1"},
    {"leyka", "oranjevi", 1, 1, "/Room/Leyka", "0 0", "-3 1", true},
    {"rozovi_igrushka", "rozovi", 1, 1, "/Room/Kost", "-4 2", "0 1", true},
    {"rozovi_korm", "rozovi", 1, 1, "/Room/Korobka", "/Room/Akvarium", "0 1", true},
    {"KorichneviIgrushki", "korichnevi", 1, 1, "/Room/Mishka", "/Room/TenMishka", "/Room/TenMyach"},
    {"Cvetok", "Cveti", 5, 4.2, "@CvetokController.massivCvetochek[0]", "@CvetokController.massivVaz[0]",
     "@CvetokController.massivVaz[1]"},
    {"Ptichka", "Ptici", 5, 3.6, "@PtichkaController.massivPtichek[0]", "@PtichkaController.massivDomikov[0]",
     "@PtichkaController.massivDomikov[1]"},
};

bool isPoint(const std::string& t) { return t[0] != '/' && t[0] != '@'; }
std::string tapOn(const std::string& t) { return (isPoint(t) ? "tap-at " : "tap ") + t + "\n"; }
std::string dragTo(const std::string& from, const std::string& t) {
    return "drag " + from + " to " + t + " over 0.2\n";
}

struct Looks {
    bool active;
    Vec3 pos;
    float rot;
    int order;
};

struct Outcome {
    std::map<std::string, Looks> world;
    std::vector<nlohmann::json> trace;  ///< without times
};

// Plays `moves` from the same moment after the scene settles, then runs on to the same end, so both
// ways of doing one thing are seen over the same stretch of game time.
Outcome play(const Kind& k, const std::string& moves) {
    Outcome out;
    test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", static_cast<std::uint64_t>(k.seed));
    EXPECT_TRUE(rt->scenes().loadNow(k.scene)) << rt->scenes().lastError();
    rt.run(static_cast<float>(k.settle));
    const double start = rt->time();
    rt->trace().setSink([&](const std::string& l) {
        auto j = nlohmann::json::parse(l);
        j.erase("t");
        out.trace.push_back(std::move(j));
    });
    ScenarioRunner runner(*rt);
    std::istringstream in(moves);
    EXPECT_TRUE(runner.run(in, std::string(k.name) + ".txt")) << runner.error();
    rt.run(static_cast<float>(start + 8 - rt->time()));
    rt->trace().setSink(nullptr);
    rt->world().forEach([&](Node& o) {
        if (o.destroyPending()) return;
        auto* sr = o.get<SpriteView>();
        out.world[o.path()] = {o.liveInTree(), o.transform().position(), o.transform().rotationZ(),
                               sr ? sr->drawOrder : 0};
    });
    return out;
}

// The same events, each as often: the two ways take different stretches of time, so the room's own
// timed events fall between them in another order.
std::vector<std::string> events(const Outcome& o) {
    std::vector<std::string> out;
    for (const auto& j : o.trace) out.push_back(j.dump());
    std::sort(out.begin(), out.end());
    return out;
}

void expectSame(const Kind& k, const Outcome& a, const Outcome& b, const std::string& what) {
    if (k.loose) {
        auto x = a.world.find(k.piece), y = b.world.find(k.piece);
        ASSERT_NE(x, a.world.end()) << what;
        ASSERT_NE(y, b.world.end()) << what;
        EXPECT_NEAR(x->second.pos.x, y->second.pos.x, 1.0f) << what;
        EXPECT_NEAR(x->second.pos.y, y->second.pos.y, 1.0f) << what;
        return;
    }
    EXPECT_EQ(events(a), events(b)) << what;
    ASSERT_EQ(a.world.size(), b.world.size()) << what;
    for (const auto& [path, l] : a.world) {
        auto it = b.world.find(path);
        ASSERT_NE(it, b.world.end()) << what << ": " << path;
        const Looks& m = it->second;
        EXPECT_EQ(l.active, m.active) << what << ": " << path;
        EXPECT_EQ(l.order, m.order) << what << ": " << path;
        // Physics toys land from rest where they were let go; a hair's difference in the path is no fault.
        EXPECT_NEAR(l.pos.x, m.pos.x, 0.02f) << what << ": " << path;
        EXPECT_NEAR(l.pos.y, m.pos.y, 0.02f) << what << ": " << path;
        EXPECT_NEAR(std::remainder(l.rot - m.rot, 360.f), 0, 1) << what << ": " << path;
    }
}

class TapPick : public ::testing::TestWithParam<Kind> {};

TEST_P(TapPick, TwoTapsDoWhatTheDragDoes) {
    const Kind& k = GetParam();
    const std::string piece = k.piece;
    for (const char* target : {k.right, k.wrong, kNothing}) {
        const Outcome dragged = play(k, dragTo(piece, target));
        const Outcome tapped = play(k, tapOn(piece) + tapOn(target));
        expectSame(k, dragged, tapped, std::string("taps onto ") + target);
    }
}

TEST_P(TapPick, ADragFromTheLiftedPieceIsTheDrag) {
    const Kind& k = GetParam();
    const std::string piece = k.piece;
    const Outcome dragged = play(k, dragTo(piece, k.right));
    const Outcome tapThenDrag = play(k, tapOn(piece) + dragTo(piece, k.right));
    expectSame(k, dragged, tapThenDrag, "tap, then a drag from the lifted piece");
}

TEST_P(TapPick, ALiftedPieceLeftAloneGoesBackAsALetGoDrag) {
    const Kind& k = GetParam();
    const std::string piece = k.piece;
    const Outcome untouched = play(k, "");
    const Outcome letGo = play(k, tapOn(piece) + "wait 6\n");
    if (k.loose) {
        expectSame(k, untouched, letGo, "let go");
        return;
    }
    // Back where it began, drawn as before: the world is the one nobody touched.
    for (const auto& [path, l] : untouched.world) {
        auto it = letGo.world.find(path);
        ASSERT_NE(it, letGo.world.end()) << path;
        EXPECT_NEAR(l.pos.x, it->second.pos.x, 0.02f) << path;
        EXPECT_NEAR(l.pos.y, it->second.pos.y, 0.02f) << path;
        EXPECT_EQ(l.order, it->second.order) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCarriedKind, TapPick, ::testing::ValuesIn(kKinds),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
