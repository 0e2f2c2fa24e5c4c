#include <fstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"
#include "rooms/blue/sini_mish.h"
#include "rooms/blue/sini_trusi.h"

using namespace raduga;

namespace {

struct BlueRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/sini_play.txt through the real scene, taps and drags;
// screenshots are only noted here (the desktop player takes them).
TEST_F(BlueRoomScene, AChildPlaysTheWholeRoom) {
    rt->scenes().load("sini");
    frame();
    ASSERT_EQ(Scenes::activeName(), "sini");
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots, true; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/sini_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "sini_play.txt")) << runner.error();
    EXPECT_EQ(shots, 9);

    EXPECT_EQ(count("play", "/Room/Nazvanie"), 1) << "the room says its colour";
    // Fast double taps count once; the gnome speaks from his clip, which opens his gate again.
    EXPECT_EQ(count("trigger", "/Room/Gnom", "on"), 1);
    EXPECT_EQ(count("call", "/Room/Gnom", "PlayZvuk"), 1);
    EXPECT_EQ(count("trigger", "/Room/Krisa", "on"), 1);
    EXPECT_EQ(count("call", "/Room/Krisa", "MojnoNajat"), 1);
    // The cactus: left, right, (still while the mouse was down), left.
    std::vector<std::string> leans;
    for (const auto& e : events)
        if (e.value("ev", "") == "trigger" && e.value("obj", "") == "/Room/Kaktus")
            leans.push_back(e.value("name", ""));
    EXPECT_EQ(leans, (std::vector<std::string>{"sleva", "sprava", "sleva"}));

    // The mouse came down once and went up once; the room is light again.
    EXPECT_EQ(count("play", "/Room/Mish"), 2);
    auto* mouse = Objects::find("/Room/Mish")->get<sini_mish>();
    EXPECT_FALSE(mouse->spustilsya);
    EXPECT_NEAR(mouse->transform().localPosition().y, 4.2f, 1e-4f);
    EXPECT_LT(Objects::find("/Room/Temnota")->get<SpriteView>()->color.a, 0.1f);
    for (const char* light : {"/Room/Torsher/Svet", "/Room/Nastolnaya/Svet", "/Room/Lyustra/Svet"})
        EXPECT_TRUE(Objects::find(light)->liveSelf()) << light;

    // The washing: the polka dots on the first peg, the stripes back on the second after a miss,
    // the stars moved on from the second peg to the third; all at their own order again.
    const std::pair<const char*, Vec3> hung[] = {
        {"/Room/Trusi1", {-5.0f, 2.55f, 0}}, {"/Room/Trusi2", {-3.4f, 2.55f, 0}}, {"/Room/Trusi3", {-1.8f, 2.55f, 0}}};
    for (const auto& [path, at] : hung) {
        Node* t = Objects::find(path);
        test::expectNear(t->transform().position(), at, 1e-3f, path);
        EXPECT_EQ(t->get<SpriteView>()->drawOrder, 30) << path;
    }
    EXPECT_EQ(count("play", "/Room/Mesto2"), 2) << "one peg took two pairs";
}

}  // namespace
