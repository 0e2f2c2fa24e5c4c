#include <fstream>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/RoomWaysOut.h"
#include "rooms/purple/FiolKot.h"
#include "rooms/purple/FiolLampa.h"

using namespace raduga;

namespace {

struct PurpleRoomScene : test::RoomTest {
    float alpha(const std::string& path) const { return Objects::find(path)->get<SpriteView>()->color.a; }
    std::vector<std::string> triggers(const std::string& obj) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.value("ev", "") == "trigger" && e.value("obj", "") == obj) out.push_back(e.value("name", ""));
        return out;
    }
};

// The child's play of tests/scenarios/fioletovi_play.txt through the real scene, taps going
// through the hit tests; screenshots are only noted here.
TEST_F(PurpleRoomScene, AChildPlaysTheWholeRoom) {
    rt->scenes().load("fioletovi");
    frame();
    ASSERT_EQ(Scenes::activeName(), "fioletovi");
    EXPECT_EQ(count("play", "/Room/Nazvanie"), 1) << "the room says its colour";
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/fioletovi_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "fioletovi_play.txt")) << runner.error();
    EXPECT_EQ(shots, 8);

    for (const char* handler :
         {"NajaliKartinku", "NajaliBloknot", "NajaliKota", "ViklyuchitSolnce", "NajaliNaMish", "VernutMish",
          "VklyuchitMasku", "NajaliGnom", "PlayCheshet", "NajaliPalitru", "PlayPop", "PlayFoo", "MojnoNajat"})
        EXPECT_GE(count("call", "", handler), 1) << handler;

    // Colouring: three landscape parts, then the sun again after the fade; two notebook parts; one cat.
    EXPECT_EQ(count("play", "/Room/Kraski"), 3 + 1 + 2 + 1);
    EXPECT_FLOAT_EQ(alpha("/Room/Kartinka/Solnce"), 1);
    EXPECT_FLOAT_EQ(alpha("/Room/Kartinka/Derevo"), 0);
    EXPECT_FLOAT_EQ(alpha("/Room/Kartinka/Domik"), 0);
    for (const char* part : {"/Room/Bloknot/Malchik", "/Room/Bloknot/Mayka", "/Room/KartinaKota/KraskaKota"})
        EXPECT_FLOAT_EQ(alpha(part), 1) << part;

    // Fast second taps were dropped: two trips of the mouse, two palette clips; the gnome alternated.
    EXPECT_EQ(count("play", "/Room/Mish"), 2);
    EXPECT_EQ(count("trigger", "/Room/Palitra", "on"), 2);
    EXPECT_EQ(triggers("/Room/Gnom"), (std::vector<std::string>{"dv1", "dv2"}));
    // The cat: a purr, cut off by the dark, no purr in the dark, and one more in the light.
    EXPECT_EQ(triggers("/Room/Kot"),
              (std::vector<std::string>{"mrr", "off", "glazaon", "glazaoff", "glazaon", "glazaoff", "mrr"}));

    // Sound at the end: light, shadows back, the mouse home behind its mask, nobody busy.
    auto* lamp = Objects::find("/Room/Lampa")->get<FiolLampa>();
    EXPECT_TRUE(lamp->lightOnNow());
    EXPECT_FALSE(Objects::find("/Room/Temnota")->liveSelf());
    for (const char* ten : {"/Room/Ten1", "/Room/Ten2", "/Room/Ten3", "/Room/Ten4"})
        EXPECT_TRUE(Objects::find(ten)->liveSelf()) << ten;
    EXPECT_EQ(Objects::find("/Room/Lampa")->get<SpriteView>()->color, Color::white());
    EXPECT_FLOAT_EQ(alpha("/Room/Kot/Glaza"), 0);
    EXPECT_FALSE(Objects::find("/Room/Kot")->get<FiolKot>()->busy());
    Node* mouse = Objects::find("/Room/Mish");
    EXPECT_NEAR(mouse->transform().position().x, 6.3f, 1e-4f);
    EXPECT_EQ(mouse->get<SpriteView>()->maskRule, MaskRule::OutsideMask);
}

class PurpleRoomWaysOut : public test::RoomTest, public ::testing::WithParamInterface<test::WayOut> {};

TEST_P(PurpleRoomWaysOut, LeadThroughTheFade) {
    const test::WayOut& c = GetParam();
    std::vector<std::string> scenes = test::scenesAfter(*this, "fioletovi", c.line);
    ASSERT_EQ(scenes.size(), 2u);
    const std::string want = *c.scene ? c.scene : "fioletovi";
    EXPECT_EQ(scenes[1], want);
    EXPECT_EQ(Scenes::activeName(), want);
}

INSTANTIATE_TEST_SUITE_P(Purple, PurpleRoomWaysOut, ::testing::ValuesIn(test::kWaysOut), test::CaseName());

}  // namespace
