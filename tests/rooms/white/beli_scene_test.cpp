#include <fstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct WhiteRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/beli_play.txt through the real scene; afterwards every
// object is at rest where it began.
TEST_F(WhiteRoomScene, AChildPlaysTheWholeRoomAndItComesToRest) {
    rt->scenes().load("beli");
    frame();
    ASSERT_EQ(Scenes::activeName(), "beli");
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/beli_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "beli_play.txt")) << runner.error();
    EXPECT_EQ(shots, 7);

    for (const char* handler : {"NajaliNaDirku", "NajaliNaGnoma", "NajaliNaKarzinu", "MojnoNajat", "NajaliEmblemu",
                                "NajaliNaOkno", "NajaliPtichku", "NajaliZayca"})
        EXPECT_GE(count("call", "", handler), 1) << handler;
    // Both animals came out, once each on the first two accepted taps.
    EXPECT_EQ(count("active", "/Room/Dirka/Mish"), 2);
    EXPECT_EQ(count("active", "/Room/Dirka/Xomyak"), 2);
    EXPECT_EQ(count("trigger", "/Room/Gnom/Ruka", "on"), 2);
    EXPECT_EQ(count("trigger", "/Room/Okno", "on"), 1) << "the second window tap came while it played";

    // At rest: animals home and hidden, eyes dark, pupils back, rubbish back, bird on its perch.
    for (const char* a : {"/Room/Dirka/Mish", "/Room/Dirka/Xomyak", "/Room/Dirka/GlazL", "/Room/Dirka/GlazR"})
        EXPECT_FALSE(Objects::find(a)->liveSelf()) << a;
    test::expectNear(Objects::find("/Room/Dirka/Xomyak")->transform().localPosition(), {0, -0.5f, 0}, 1e-4f, "hamster");
    test::expectNear(Objects::find("/Room/Gnom/ZrachokL")->transform().localPosition(), {-0.24f, 0.28f, 0}, 1e-4f,
                     "gnome's pupil");
    test::expectNear(Objects::find("/Room/Zayac/ZrachokR")->transform().localPosition(), {0.22f, 0.2f, 0}, 1e-4f,
                     "hare's pupil");
    EXPECT_NEAR(Objects::find("/Room/Korzina/Musor")->get<SpriteView>()->color.a, 1, 1e-4f);
    Node* bird = Objects::find("/Room/Ptichka");
    EXPECT_FALSE(bird->get<Animator>()->enabled());
    test::expectNear(bird->transform().position(), {2.7f, 2.75f, 0}, 0.05f, "bird");
    EXPECT_FALSE(Objects::find("/Room/Notebook/Emblema")->liveSelf()) << "shown and hidden again";
    EXPECT_EQ(Objects::find("/Room/Okno")->get<Animator>()->currentState(), "zakrito");
}

}  // namespace
