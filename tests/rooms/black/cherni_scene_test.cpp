/*
 * Loads the real black room, plays a scenario file through it and then judges the run by two
 * things: the events logged on the way and the state the room is left in. The counts hang on the
 * taps in that file, so a change to its steps or waits can change the numbers expected here.
 */
#include <fstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct BlackRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/cherni_play.txt through the real scene; it ends with the
// light on, everything wake and the can resting on the floor.
TEST_F(BlackRoomScene, AChildPlaysTheWholeRoomAndItComesToRest) {
    rt->scenes().load("cherni");
    frame();
    ASSERT_EQ(Scenes::activeName(), "cherni");
    ScenarioRunner runner(*rt);
    int shots = 0;
    // Takes no picture: it counts the request and returns true, as ++shots is at least 1 from the
    // first call on.
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/cherni_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "cherni_play.txt")) << runner.error();
    EXPECT_EQ(shots, 7);

    for (const char* handler : {"NajaliNaChasi", "MojnoNajat", "NajaliGnoma"})
        EXPECT_GE(count("call", "", handler), 1) << handler;
    EXPECT_EQ(count("trigger", "/Room/Chasi", "on"), 1) << "the second tap came while it called";
    EXPECT_EQ(count("trigger", "/Room/Gnom", "zevaet"), 2) << "once at the start, once in the morning; not asleep";
    EXPECT_EQ(count("trigger", "/Room/Gnom", "spit"), 2);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "nespit"), 2);
    EXPECT_EQ(count("overlay", "/Room/Lampa"), 4) << "off, on, off, on; the taps during a reaction dropped";

    // Awake, light on.
    for (const char* lit : {"/Room/Lampa/Svet", "/Room/Lampa/AbajurSvet"}) EXPECT_TRUE(Objects::find(lit)->liveSelf());
    EXPECT_NEAR(Objects::find("/Room/Son")->get<SpriteView>()->color.a, 0, 1e-3f);
    EXPECT_NEAR(Objects::find("/Room/Jalyuzi")->transform().localScale().y, 1, 1e-3f);
    Node* mouse = Objects::find("/Room/Mish");
    EXPECT_FALSE(Objects::find("/Room/Mish/Telo")->liveSelf());
    EXPECT_FALSE(Objects::find("/Room/Mish/Popkorn")->liveSelf());
    EXPECT_FALSE(mouse->get<SoundPlayer>()->isPlaying());
    test::expectNear(mouse->transform().position(), {6.3f, -2.75f, 0}, 1e-4f, "mouse home");
    Node* gnome = Objects::find("/Room/Gnom");
    // idetSon is read by field name, so the gnome's class need not be named here.
    for (Script* s : gnome->getAll<Script>()) EXPECT_EQ(test::fieldOf(*s, "idetSon"), false);
    EXPECT_FALSE(Objects::find("/Room/Gnom/Xrap")->get<SoundPlayer>()->isPlaying());

    // The flowers grew for the 2 s the can stood over them; the can lies on the floor.
    const float grown = Objects::find("/Room/Gorshok/Cvetok")->transform().localScale().x;
    // In the pot's own test the flower goes from 0.1 to 1 in 3 s of touching; at that rate 2 s
    // give about 0.1 + 0.9 * 2 / 3 = 0.7, well between the two bounds.
    EXPECT_GT(grown, 0.5f);
    EXPECT_LT(grown, 1.0f);
    Node* can = Objects::find("/Room/sliv");
    EXPECT_NEAR(can->transform().position().y, -2.85f, 0.08f) << "resting on the floor";
    EXPECT_GT(can->transform().position().x, -8);
}

}  // namespace
