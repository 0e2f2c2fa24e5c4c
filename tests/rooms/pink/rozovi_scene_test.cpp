/*
 * Plays a scenario file through the pink room as loaded from its real scene, then checks the
 * recorded events and the state the room is left in. The events show that the handlers ran and how
 * often the main reactions fired. The final state is compared with exact positions, so the
 * scenario has to leave time for the flights, sounds and fades to end.
 */
#include <fstream>

#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct PinkRoomScene : test::RoomTest {};

// The child's play of tests/scenarios/rozovi_play.txt through the real scene; afterwards every
// object is at rest where it began.
TEST_F(PinkRoomScene, AChildPlaysTheWholeRoomAndItComesToRest) {
    rt->scenes().load("rozovi");
    frame();
    ASSERT_EQ(Scenes::activeName(), "rozovi");
    ScenarioRunner runner(*rt);
    int shots = 0;
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/rozovi_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "rozovi_play.txt")) << runner.error();
    EXPECT_EQ(shots, 7);

    // Only a floor for each handler; the triggers and barks whose number matters are counted
    // exactly below.
    for (const char* handler :
         {"NajaliGnoma", "NajaliKota", "NajaliNaMish", "VernutMish", "VklyuchitMasku", "VernutSortOrder", "SetAnimPlay",
          "SobachkaSkulti", "PriglushitZvuk", "PrekratitSkulit", "SetAnimPlayFalse"})
        EXPECT_GE(count("call", "", handler), 1) << handler;
    EXPECT_EQ(count("trigger", "/Room/Gnom", "on"), 1) << "the second tap came while he danced";
    EXPECT_EQ(count("trigger", "/Room/Kot", "on"), 1);
    EXPECT_EQ(count("trigger", "/Room/Akvarium/Ribka", "eda"), 1);
    EXPECT_EQ(count("trigger", "/Room/Akvarium/Ribka", "off"), 1);
    EXPECT_EQ(count("play", "/Room/Sobachka/Laj"), 2) << "he watched the ball and the bone, not the third carry";

    // At rest.
    for (const char* who : {"/Room/Gnom", "/Room/Kot", "/Room/Mish"}) {
        // Finding the gate through the type's field table spares a cast for each of the three
        // objects' classes. Scripts without that field are passed over.
        for (Script* s : Objects::find(who)->getAll<Script>()) {
            if (s->typeInfo()->field("ujeNajali")) {
                EXPECT_EQ(test::fieldOf(*s, "ujeNajali"), false) << who;
            }
        }
    }
    EXPECT_FALSE(Objects::find("/Room/Mish/Plash")->liveSelf());
    test::expectNear(Objects::find("/Room/Mish")->transform().position(), {-3.2f, -3.0f, 0}, 1e-3f, "mouse home");
    Node* boxObj = Objects::find("/Room/Korobka");
    test::expectNear(boxObj->transform().position(), {3.0f, 2.15f, 0}, 1e-3f, "food box home");
    EXPECT_NEAR(boxObj->transform().rotationZ(), 0, 1e-3f);
    EXPECT_FALSE(Objects::find("/Room/Korobka/Korm")->liveSelf());
    EXPECT_EQ(Objects::find("/Room/Akvarium/Ribka")->get<Animator>()->currentState(), "plavaet");
    // The homes are written out as numbers because the play has already moved the toys, and
    // nothing read at this point would show where they began.
    for (auto [toy, home] :
         {std::pair{"/Room/Myach", Vec3{3.7f, -3.2f, 0}}, std::pair{"/Room/Kost", Vec3{5.6f, -3.35f, 0}}}) {
        Node* t = Objects::find(toy);
        test::expectNear(t->transform().position(), home, 1e-3f, toy);
        EXPECT_EQ(t->get<SpriteView>()->drawOrder, 40) << toy;
    }
    Node* dog = Objects::find("/Room/Sobachka");
    // Reads sledim from the first script on the dog, so the script that has this field must stay
    // first there.
    EXPECT_EQ(test::fieldOf(*dog->getAll<Script>().front(), "sledim"), false);
    EXPECT_TRUE(Objects::find("/Room/Kolesiko")->get<Animator>()->enabled()) << "the hamster runs again";
    test::expectNear(Objects::find("/Room/Sobachka/Golova/ZrachokL")->transform().localPosition(), {-0.28f, 0.07f, 0},
                     1e-5f, "dog's pupil");
    EXPECT_FALSE(Objects::find("/Room/Sobachka/Skulit")->get<SoundPlayer>()->isPlaying());
    // The fade lowers this volume frame by frame and gives it back after the stop. At 0.01 a
    // frame, 0.8 takes 80 frames, which the play has to leave time for.
    EXPECT_NEAR(Objects::find("/Room/Sobachka/Skulit")->get<SoundPlayer>()->volume, 0.8f, 1e-5f) << "its volume back";
}

}  // namespace
