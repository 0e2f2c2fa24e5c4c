#include <fstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct GreyRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/seri_play.txt through the real scene, taps and drags;
// screenshots are only noted here (the desktop player takes them).
TEST_F(GreyRoomScene, AChildPlaysTheWholeRoom) {
    rt->scenes().load("seri");
    frame();
    ASSERT_EQ(Scenes::activeName(), "seri");
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots, true; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/seri_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "seri_play.txt")) << runner.error();
    EXPECT_EQ(shots, 6);

    EXPECT_EQ(count("play", "/Room/Nazvanie"), 1) << "the room says its colour";
    // The violin once (the saxophone waited), then the saxophone once (the violin waited); each
    // ended with its own triggers and the hamster stopped.
    EXPECT_EQ(count("play", "/Room/Gnomik/Skripka"), 1);
    EXPECT_EQ(count("play", "/Room/Gnomik/Saksofon"), 1);
    const std::pair<const char*, int> gnome[] = {
        {"skripka", 1}, {"skripkafinish", 1}, {"saksofon", 1}, {"saksofonfinish", 1}};
    for (const auto& [trigger, n] : gnome) EXPECT_EQ(count("trigger", "/Room/Gnomik", trigger), n) << trigger;
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "sherlok"), 1);
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "koleso"), 1);
    EXPECT_EQ(count("trigger", "/Room/Xomyak", "off"), 2);
    EXPECT_EQ(Objects::find("/Room/Xomyak")->get<Animator>()->currentState(), "idle");
    EXPECT_EQ(Objects::find("/Room/Gnomik")->get<Animator>()->currentState(), "idle");

    // The mouse came out twice (three fast taps count once) and is back in its burrow.
    EXPECT_EQ(count("play", "/Room/Norka"), 2);
    EXPECT_FALSE(Objects::find("/Room/Norka/Mish")->liveSelf());

    // The stove: out, no steam, the kettle still; it steamed once, after the second lighting.
    EXPECT_FALSE(Objects::find("/Room/Pechka/Ogon")->liveSelf());
    EXPECT_FALSE(Objects::find("/Room/Dim")->liveSelf());
    EXPECT_FALSE(Objects::find("/Room/Chaynik")->get<Animator>()->enabled());
    EXPECT_EQ(count("call", "/Room/Pechka", "VklyuchitChaynik"), 1);
    EXPECT_EQ(count("play", "/Room/Dim"), 1);
}

}  // namespace
