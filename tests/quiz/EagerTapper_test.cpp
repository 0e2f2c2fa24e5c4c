// Every quiz game on its real scene, played by an eager tapper: from the first frame, every 0.3 to
// 1.2 s (drawn from the seed), a tap on one of the game's pieces still on the screen, chosen at
// random. Whatever is tapped and when, each colour of the scene is asked exactly once, the game ends
// in its finale, and the child still tapping after it stays in the game.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/core/Trace.h"
#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "support/Shapes.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

struct QuizCase {
    const char* scene;
    int colours;         ///< colours the scene asks, each once
    const char* suffix;  ///< the form of the colour's name the game speaks
    /// The label that names the asked colour, for games whose answer may cut the spoken task short
    /// before the name; without one, the name spoken at each match counts.
    const char* labelPath;
};
void PrintTo(const QuizCase& i, std::ostream* os) { *os << i.scene; }

constexpr const char* kColourNames[] = {"beli", "cherni", "seri",  "korichnevi", "fioletovi", "goluboy",
                                        "sini", "zeleni", "jelti", "oranjevi",   "krasni",    "rozovi"};
constexpr float kDt = 1.0f / 60.0f;
constexpr double kStuckAfter = 600;     // game seconds: a game left unfinished by then is stuck
constexpr double kTapsAfterFinale = 4;  // the child keeps tapping this long after the closing line

// A piece: what the game's own scripts take a tap, a drag or a drop on (not a button).
bool pieceOfTheGame(Node& o) {
    for (auto& up : o.components()) {
        Component* c = up.get();
        if (!c->isLive() || !dynamic_cast<Script*>(c)) continue;
        if (dynamic_cast<TapHandler*>(c) || dynamic_cast<DragStartHandler*>(c) || dynamic_cast<DropHandler*>(c))
            return true;
    }
    return false;
}

class EagerTapper : public ::testing::TestWithParam<std::tuple<QuizCase, test::ScreenShape>> {};

TEST_P(EagerTapper, AsksEveryColourOnceAndEndsInTheFinale) {
    const auto& [g, shape] = GetParam();
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        test::TestRuntime rt(std::string(RADUGA_SOURCE_DIR) + "/assets", seed);
        rt->setScreenSize(shape.w, shape.h);
        std::map<std::string, int> named;
        double closing = -1;
        rt->trace().setSink([&](const std::string& l) {
            auto e = nlohmann::json::parse(l);
            if (e.value("ev", "") != "play" || e.value("obj", "") != "/Igra") return;
            const std::string clip = e.value("clip", "");
            if (!g.labelPath)
                for (const char* c : kColourNames)
                    if (clip == std::string("voice/") + c + g.suffix) ++named[clip];
            if (clip == "voice/vse_pravilno" && closing < 0) closing = rt->time();
        });
        ASSERT_TRUE(rt->scenes().loadNow(g.scene)) << rt->scenes().lastError();
        // Held by handle: a tap on the home or replay button unloads the scene under them.
        const ObjRef game = Objects::find("/Igra");
        const Ref<Text> label(g.labelPath ? Objects::find(g.labelPath)->get<Text>() : nullptr);
        std::string shownText;  // the label's text when it last grew in
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> pause(0.3, 1.2);
        double next = 0;
        int taps = 0;
        while (rt->time() < kStuckAfter && (closing < 0 || rt->time() < closing + kTapsAfterFinale) && game.get()) {
            if (const Text* t = label.get()) {
                const float growth = t->node()->transform().localScale().x;
                if (growth > 0.9f && t->text != shownText) ++named[shownText = t->text];
                if (growth < 0.1f) shownText.clear();
            }
            if (rt->time() >= next) {
                next = rt->time() + pause(rng);
                const Vec2 screen = rt->screenSize();
                std::vector<Vec2> points;
                rt->world().forEach([&](Node& o) {
                    if (!o.liveInTree() || o.destroyPending() || !pieceOfTheGame(o)) return;
                    const BodyShape* col = o.get<BodyShape>();
                    if (!col || !col->isLive()) return;
                    const Vec3 s = o.transform().worldScale();
                    if (std::abs(s.x) < 0.05f || std::abs(s.y) < 0.05f) return;  // shrunk away
                    const Vec2 p = rt->pointer().screenPointOf(o);
                    if (p.x > 0 && p.y > 0 && p.x < screen.x && p.y < screen.y) points.push_back(p);
                });
                if (!points.empty()) {
                    const Vec2 p = points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(rng)];
                    rt->input().queue({InputEvent::Kind::Press, 0, p});
                    rt->frame(kDt);
                    rt->input().queue({InputEvent::Kind::Release, 0, p});
                    ++taps;
                }
            }
            rt->frame(kDt);
        }
        ASSERT_TRUE(game.get() && Scenes::activeName() == g.scene)
            << "seed " << seed << ": a tap on a piece left the game or started it again";
        ASSERT_GE(closing, 0) << "seed " << seed << ": no finale after " << taps << " taps";
        // Nothing the child was tapping lies under the finale's buttons.
        for (const char* button : {"/KnopkaDomoy", "/KnopkaObnovit"}) {
            const auto* circle = Objects::find(button)->get<CircleShape>();
            ASSERT_NE(circle, nullptr) << button;
            const Vec2 c = circle->worldCenter().xy();
            const float r = circle->radius * std::abs(circle->node()->transform().worldScale().x);
            rt->world().forEach([&](Node& o) {
                if (!o.liveInTree() || o.destroyPending() || !pieceOfTheGame(o)) return;
                const BodyShape* col = o.get<BodyShape>();
                const Vec3 s = o.transform().worldScale();
                if (!col || !col->isLive() || std::abs(s.x) < 0.05f || std::abs(s.y) < 0.05f) return;
                for (int i = -4; i <= 4; ++i)
                    for (int j = -4; j <= 4; ++j) {
                        const Vec2 p{c.x + r * static_cast<float>(i) / 4, c.y + r * static_cast<float>(j) / 4};
                        if ((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) > r * r) continue;
                        EXPECT_FALSE(col->covers(p)) << "seed " << seed << ": " << o.path() << " under " << button;
                        if (col->covers(p)) return;
                    }
            });
        }
        EXPECT_EQ(static_cast<int>(named.size()), g.colours) << "seed " << seed;
        for (const auto& [clip, n] : named) EXPECT_EQ(n, 1) << "seed " << seed << ": " << clip;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, EagerTapper,
    ::testing::Combine(::testing::Values(QuizCase{"Shariki", 12, "_mn", "/Nadpis"},
                                         QuizCase{"Frukti", 9, "_rod", "/Nadpis"},
                                         QuizCase{"Predmeti", 9, "_rod", "/Nadpis"}, QuizCase{"Cveti", 9, "", nullptr},
                                         QuizCase{"Ptici", 9, "", nullptr}),
                       ::testing::ValuesIn(test::screenShapes())),
    [](const auto& p) { return std::string(std::get<0>(p.param).scene) + "_" + std::get<1>(p.param).name; });

}  // namespace
