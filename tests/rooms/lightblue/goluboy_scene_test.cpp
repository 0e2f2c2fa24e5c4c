#include <fstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"
#include "rooms/lightblue/goluboy_instrumenti.h"
#include "rooms/lightblue/goluboy_ulitka.h"
#include "rooms/lightblue/goluboy_xomyak.h"

using namespace raduga;

namespace {

struct LightBlueRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/goluboy_play.txt through the real scene, taps and drags;
// screenshots are only noted here (the desktop player takes them).
TEST_F(LightBlueRoomScene, AChildPlaysTheWholeRoom) {
    rt->scenes().load("goluboy");
    frame();
    ASSERT_EQ(Scenes::activeName(), "goluboy");
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots, true; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/goluboy_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "goluboy_play.txt")) << runner.error();
    EXPECT_EQ(shots, 7);

    EXPECT_EQ(count("play", "/Room/Nazvanie"), 1) << "the room says its colour";
    // Every piece is on its shadow, every shadow taken, the wrong tries all flew home and sounded.
    int pieces = 0;
    rt->world().forEach([&](Node& o) {
        auto* k = o.get<goluboy_instrumenti>();
        if (!k) return;
        EXPECT_TRUE(k->droped) << o.name();
        EXPECT_EQ(o.get<SpriteView>()->drawOrder, k->etoTen ? 2 : 40) << o.name() << " back at its order";
        if (!k->etoTen) ++pieces;
    });
    EXPECT_EQ(pieces, 9);
    // The circle missed twice (on the square's shadow, then let go far away while the eyes watched).
    const std::pair<const char*, int> misses[] = {
        {"/Room/Krug", 2}, {"/Room/Molotok", 1}, {"/Room/Zvezda", 1}, {"/Room/Serdce", 1}, {"/Room/Kvadrat", 0}};
    for (const auto& [missed, n] : misses) EXPECT_EQ(count("play", missed), n) << missed;

    // The mouse came out once, at the sixth figure, and faded; the snail's eyes rest.
    goluboy_ulitka* snail = Objects::find("/Room/Ulitka")->get<goluboy_ulitka>();
    EXPECT_EQ(count("active", "/Room/Mish"), 1);
    EXPECT_EQ(count("play", "/Room/Mish"), 1);
    EXPECT_FLOAT_EQ(Objects::find("/Room/Mish")->get<SpriteView>()->color.a, 0);
    test::expectNear(snail->lZrachok->transform().localPosition(), {0.62f, 0.80f, 0}, 1e-3f, "left eye rests");
    test::expectNear(snail->pZrachok->transform().localPosition(), {1.02f, 0.68f, 0}, 1e-3f, "right eye rests");

    // The gnome cheered for every piece and each tap; the hamster jumped for each tool and took
    // his helmet once for the first taps, once more later, and is free again.
    EXPECT_EQ(count("trigger", "/Room/Gnom", "figura"), 6);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "instrument"), 3);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "najali"), 3);
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "prigaet"), 3);
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "kaska"), 2);
    // A tool placed during the helmet cuts it short and opens the gate itself.
    EXPECT_GE(count("call", "/Room/Xomyak", "MojnoNajat"), 1);
    EXPECT_EQ(test::fieldOf(*Objects::find("/Room/Xomyak")->get<goluboy_xomyak>(), "ujeNajali"), false) << "free";
    EXPECT_GE(count("call", "/Room/Gnom", "ZapustitAnim"), 1) << "his idle clip blinks through the scene's call";
}

}  // namespace

namespace {

// One piece flies home while the next is already in hand: the snail's eyes stay on the one in hand.
TEST_F(LightBlueRoomScene, TheSnailKeepsWatchingThePieceInHandWhenAnotherLandsHome) {
    rt->scenes().load("goluboy");
    run(1.0f);
    goluboy_ulitka* snail = Objects::find("/Room/Ulitka")->get<goluboy_ulitka>();
    Node* eye = snail->lZrachok.get();
    const Vec3 rest = eye->transform().position();
    drag({0.1f, -1.5f}, {6.0f, 3.0f});  // the circle, let go on nothing: it flies home
    press({-3.2f, -1.2f});              // the square, caught at once
    move({-2.0f, -0.5f});
    run(1.0f);
    ASSERT_FALSE(Tween::busy(Objects::find("/Room/Krug"))) << "the circle is home";
    move({-7.5f, 3.5f});
    run(0.3f);
    EXPECT_LT(eye->transform().position().x, rest.x - 0.02f) << "the eye looks left, at the square";
    EXPECT_GT(eye->transform().position().y, rest.y + 0.02f) << "and up";
    release({-7.5f, 3.5f});
}

}  // namespace

namespace {

struct Tool {
    const char* piece;
    const char* shadow;
};
struct Neighbours {
    Tool placed, next;
};

// A tool on its shadow leaves the neighbouring shadow whole: the next tool let go anywhere across
// its own shadow, the edge by the placed one included, is taken.
class ToolShadows : public test::RoomTest, public ::testing::WithParamInterface<Neighbours> {};

TEST_P(ToolShadows, APlacedToolLeavesItsNeighboursShadowFree) {
    rt->scenes().load("goluboy");
    run(1.0f);
    auto place = [&](const Tool& t, float across) {
        Node* shadow = Objects::find(t.shadow);
        const Vec3 c = shadow->transform().position();
        const float half = shadow->get<BoxShape>()->size.x / 2;
        drag(Objects::find(t.piece)->transform().position().xy(), {c.x + across * (half - 0.05f), c.y});
        run(0.7f);
        return Objects::find(t.piece)->get<goluboy_instrumenti>()->droped;
    };
    const Neighbours& n = GetParam();
    ASSERT_TRUE(place(n.placed, 0)) << n.placed.piece;
    const float towards = Objects::find(n.placed.shadow)->transform().position().x <
                                  Objects::find(n.next.shadow)->transform().position().x
                              ? -1.0f
                              : 1.0f;
    EXPECT_TRUE(place(n.next, towards)) << n.next.piece << " let go at its shadow's edge by " << n.placed.piece;
}

const Tool kHammer{"/Room/Molotok", "/Room/TenMolotok"}, kSpanner{"/Room/Klyuch", "/Room/TenKlyuch"},
    kScrewdriver{"/Room/Otvertka", "/Room/TenOtvertka"};

INSTANTIATE_TEST_SUITE_P(LightBlue, ToolShadows,
                         ::testing::Values(Neighbours{kHammer, kSpanner}, Neighbours{kSpanner, kHammer},
                                           Neighbours{kSpanner, kScrewdriver}, Neighbours{kScrewdriver, kSpanner}),
                         [](const auto& i) {
                             return std::string(i.param.placed.piece + 6) + "_then_" + (i.param.next.piece + 6);
                         });

}  // namespace
