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
    EXPECT_GE(count("call", "/Room/Xomyak", "MojnoNajat"), 2);
    EXPECT_GE(count("call", "/Room/Gnom", "ZapustitAnim"), 1) << "his idle clip blinks through the scene's call";
}

}  // namespace
