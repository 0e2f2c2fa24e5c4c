#include <fstream>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/RoomWaysOut.h"
#include "rooms/yellow/HeroTrace.h"
#include "rooms/yellow/jelti_kreslo.h"

using namespace raduga;

namespace {

struct YellowRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/jelti_play.txt through the real scene, taps going through
// the hit tests; screenshots are only noted here.
TEST_F(YellowRoomScene, AChildPlaysTheWholeRoom) {
    rt->scenes().load("jelti");
    frame();
    ASSERT_EQ(Scenes::activeName(), "jelti");
    EXPECT_EQ(count("play", "/Room/Gnom"), 1) << "the gnome says the room's colour";
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/jelti_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "jelti_play.txt")) << runner.error();
    EXPECT_EQ(shots, 9);

    for (const char* handler : {"NajaliMashinu", "NajaliKnigi", "PlayShpion", "MojnoNajat", "NajaliUtku", "NajaliVazu",
                                "PadaetSemechka", "ZapustitGeroyev", "NajaliNaKnig"})
        EXPECT_GE(count("call", "", handler), 1) << handler;

    // Each fast second tap was dropped: one honk per accepted tap, one spy, two squeezes and a third.
    EXPECT_EQ(count("play", "/Room/Kartinka"), 2);
    EXPECT_EQ(count("trigger", "/Room/Knigi", "on"), 2);
    EXPECT_EQ(count("play", "/Room/Utka"), 3);
    // Four seeds lie by the vase, which took four of its seven taps.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Objects::find("/Room/Semechko" + std::to_string(i))->liveSelf()) << i;
    EXPECT_EQ(count("trigger", "/Room/Vaza", "on"), 4);
    // Two tales: the scene's and the one the book was tapped for after the first ended.
    EXPECT_EQ(test::heroesOut(events, "Princesa").size(), 2u);
    EXPECT_EQ(test::heroesOut(events, "Xomyak").size(), 2u);

    // Sound at the end: no hero left, the lights off, the duck at full size, the book ready again.
    EXPECT_EQ(Objects::find("/Xomyak"), nullptr);
    EXPECT_FALSE(Objects::find("/Room/Kartinka/Fari")->liveSelf());
    test::expectNear(Objects::find("/Room/Utka")->transform().localScale(), {1, 1, 1}, 1e-3f, "duck");
    EXPECT_FALSE(Objects::find("/Room/Kreslo")->get<SoundPlayer>()->isPlaying()) << "the march has stopped";
    Objects::find("/Room/Kreslo")->get<jelti_kreslo>()->NajaliNaKnig();
    EXPECT_NE(Objects::find("/Princesa"), nullptr);
}

class YellowRoomWaysOut : public test::RoomTest, public ::testing::WithParamInterface<test::WayOut> {};

TEST_P(YellowRoomWaysOut, LeadThroughTheFade) {
    const test::WayOut& c = GetParam();
    std::vector<std::string> scenes = test::scenesAfter(*this, "jelti", c.line);
    ASSERT_EQ(scenes.size(), 2u);
    const std::string want = *c.scene ? c.scene : "jelti";
    EXPECT_EQ(scenes[1], want);
    EXPECT_EQ(Scenes::activeName(), want);
}

INSTANTIATE_TEST_SUITE_P(Yellow, YellowRoomWaysOut, ::testing::ValuesIn(test::kWaysOut), test::CaseName());

}  // namespace
