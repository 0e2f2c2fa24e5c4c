/*
 * Plays the orange room as loaded from its real scene, with scenario lines as the input and the
 * recorded events, sounds, draw orders and positions as the evidence. The OrangeRoom fixture loads
 * the room anew for each of its tests. Short scripts drive single toys, a scenario file drives the
 * whole room, and a table of ways out checks which scene follows. Waits add up across the scripts
 * of one test, so changing one can shift the checks after it.
 */
#include <fstream>
#include <sstream>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/RoomWaysOut.h"
#include "rooms/objects/DragObject.h"
#include "rooms/orange/Gorshok.h"
#include "rooms/orange/Vesi.h"

using namespace raduga;

namespace {

// The orange room through the real scene: drags, contacts and the physics step as a child meets them.
struct OrangeRoom : test::RoomTest {
    void SetUp() override {
        RoomTest::SetUp();
        rt->scenes().load("oranjevi");
        frame();
        // A fatal failure here keeps the test body from running, so no test goes on to look up
        // this room's paths in another scene.
        ASSERT_EQ(Scenes::activeName(), "oranjevi");
    }
    // Each call makes a new runner over the same runtime, and a press made in one call is still
    // held in the next; the glass test relies on that. The fatal assert leaves only this helper,
    // so the calling test goes on after it.
    void play(const std::string& lines) {
        ScenarioRunner runner(*rt);
        std::istringstream in(lines);
        ASSERT_TRUE(runner.run(in, "inline")) << runner.error();
    }
    static Node* at(const std::string& path) {
        Node* o = Objects::find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    int hands() { return at("/Room/Gnom/RukaL")->get<SpriteView>()->drawOrder; }
};

// At the mouth he drinks; away, the drinking, the gnome and the sound stop at once; back, they go on.
// Drunk empty, the glass no longer drinks, and it refills 3 s after it is home.
TEST_F(OrangeRoom, TheGnomeDrinksThroughTheStrawUntilTheGlassIsEmptyAndItRefills) {
    Node* glass = at("/Room/Stakan");
    Animator* level = glass->get<Animator>();
    SoundPlayer* slurp = glass->get<SoundPlayer>();
    // Read before the press, because the hands are checked by their difference from rest, 100
    // while he drinks and 0 while he does not.
    const int rest = hands();
    play("press -4.0 -0.5\nmove -5.0 -1.5\nmove -6.45 -3.25\nwait 1\n");
    EXPECT_EQ(count("trigger", "/Room/Stakan", "on"), 1);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "on"), 1);
    EXPECT_TRUE(slurp->isPlaying());
    EXPECT_EQ(hands(), rest + 100) << "the hands hold the glass";

    play("move -3.5 -2.0\n");
    // Two frames let the end of the contact reach the glass and the gnome before its effects are
    // read.
    play("frames 2\n");
    EXPECT_FALSE(level->enabled()) << "the level stops where it is";
    EXPECT_TRUE(slurp->isPaused());
    EXPECT_EQ(count("trigger", "/Room/Gnom", "off"), 1);
    EXPECT_EQ(hands(), rest);

    play("move -6.45 -3.25\nframes 2\n");
    EXPECT_TRUE(level->enabled());
    EXPECT_FALSE(slurp->isPaused());
    EXPECT_EQ(count("trigger", "/Room/Stakan", "on"), 1) << "resumed, not started again";
    EXPECT_EQ(count("trigger", "/Room/Gnom", "on"), 2);

    // One second was drunk before the pause and 3.2 s follow it, 4.2 s in all against the 4 s the
    // glass lasts. The time spent away from the mouth does not count.
    play("wait 3.2\n");
    ASSERT_EQ(count("call", "/Room/Stakan", "VipiliVesSok"), 1) << "drunk empty after 4 s at the mouth";
    // Leaving and coming back makes a fresh contact with the mouth, which would start a third
    // drink if the glass still held anything.
    play("move -3.5 -2.0\nframes 2\nmove -6.45 -3.25\nframes 2\n");
    EXPECT_EQ(count("trigger", "/Room/Gnom", "on"), 2) << "an empty glass does not drink";
    play("release\nwait 0.55\n");
    test::expectNear(glass->transform().position(), {-4.0f, -0.5f, 0}, 1e-3f, "home");
    EXPECT_EQ(glass->get<SpriteView>()->drawOrder, 42);
    // 0.55 s and 2.9 s make 3.45 s since the release, and the 0.2 s after the check make 3.65. A
    // flight of about 0.5 s and the 3 s of waiting put the refill at 3.5, between the two.
    play("wait 2.9\n");
    EXPECT_EQ(count("trigger", "/Room/Stakan", "popolnit"), 0);
    play("wait 0.2\n");
    EXPECT_EQ(count("trigger", "/Room/Stakan", "popolnit"), 1) << "refilled 3 s after coming home";
}

// The oranges of a freshly loaded room are unripe, so the drag must neither move this one nor
// leave its drag flag set. Its place is read from the room beforehand, so the test does not depend
// on where the scene hangs it.
TEST_F(OrangeRoom, UnripeOrangesStayOnTheTree) {
    Node* orange = at("/Room/Apelsin1");
    const Vec3 onTree = orange->transform().position();
    play("drag /Room/Apelsin1 to 0 0 over 0.3\nwait 1\n");
    test::expectNear(orange->transform().position(), onTree, 1e-3f, "not picked");
    EXPECT_FALSE(orange->get<DragObject>()->dragging);
}

// An orange carried onto the pan and let go there lands on it: the pan goes down.
TEST_F(OrangeRoom, AnOrangeLetGoOnTheScalesPressesThem) {
    auto* pot = at("/Room/Gorshok")->get<Gorshok>();
    // Ripens the oranges by hand, full scale for each and then Zakonchit, so that no growing has
    // to be waited for. Without this the drag below would leave the orange on the tree, as in the
    // test above.
    for (const ObjRef& o : pot->apelsini) o.get()->transform().setLocalScale({1, 1, 1});
    pot->Zakonchit();
    play("drag /Room/Apelsin1 to 1.3 -1.45 over 0.4\nwait 1\n");
    EXPECT_EQ(count("trigger", "/Room/Vesi", "on"), 1);
    EXPECT_EQ(test::fieldOf(*at("/Room/Vesi")->get<Vesi>(), "najata"), true);
}

// The mouse hides behind the jam jar. A tap moves the jar aside and the mouse rolls out past it, clear
// of the jar by more than its own body (radius 0.37); a second tap brings both back, the mouse hidden again.
TEST_F(OrangeRoom, TheMouseRollsOutFromBehindTheJamJarAndHidesAgain) {
    Node* mouse = at("/Room/Mish");
    Node* jar = at("/Room/Polka/JarTrack/BankaVarenye");
    auto* shape = jar->get<BoxShape>();
    auto mouseAt = [&] {
        Vec3 p = mouse->transform().position();
        return Vec2{p.x, p.y};
    };
    // Hidden takes both conditions: the mouse's centre inside the jar's box, and the mouse drawn
    // before the jar. With the first alone it could be sitting in front of the jar.
    auto hidden = [&] {
        return shape->covers(mouseAt()) && mouse->get<SpriteView>()->drawOrder < jar->get<SpriteView>()->drawOrder;
    };
    EXPECT_TRUE(hidden()) << "at the start";

    play("tap /Room/Polka/JarTrack/BankaVarenye\nwait 3\n");
    // The jar slides 1.6 to the left, from local x -1.2 to -2.8, and the mouse has to end further
    // left still.
    EXPECT_NEAR(jar->transform().localPosition().x, -2.8f, 1e-3f);
    const Vec2 m = mouseAt();
    // The left edge, the centre and the right edge of the body. The centre alone could be clear
    // with almost half the mouse still behind the jar.
    for (float dx : {-0.37f, 0.0f, 0.37f})
        EXPECT_FALSE(shape->covers({m.x + dx, m.y})) << "the mouse's body at " << m.x + dx << " is out";
    EXPECT_LT(m.x, jar->transform().position().x) << "it rolled past the jar, along the shelf";

    play("tap /Room/Polka/JarTrack/BankaVarenye\nwait 3\n");
    EXPECT_NEAR(jar->transform().localPosition().x, -1.2f, 1e-3f);
    EXPECT_TRUE(hidden()) << "back home";
}

// The child's play of tests/scenarios/oranjevi_play.txt; screenshots are only counted.
TEST_F(OrangeRoom, AChildPlaysTheWholeRoom) {
    EXPECT_EQ(count("play", "/Room/Gnom"), 1) << "the gnome says the room's colour";
    ScenarioRunner runner(*rt);
    int shots = 0;
    // Counts the request and returns true from the first one on, since 1 > 0, so the play goes on
    // without a picture being made here.
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/oranjevi_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "oranjevi_play.txt")) << runner.error();
    EXPECT_EQ(shots, 10);
    // Sets only a floor: each handler ran at least once somewhere in the play. Exact counts follow
    // for the events where one too many would be wrong.
    for (const char* handler : {"VernutSortOrder", "Zakonchit", "StopBlender", "VipiliVesSok", "VernutSortingOrder",
                                "PopolnitSok", "NajaliNaBanku", "BankaUOranjevo", "MojnoNajat"})
        EXPECT_GE(count("call", "", handler), 1) << handler;

    EXPECT_EQ(count("trigger", "/Room/Vesi", "on"), 1) << "the orange on the scales";
    EXPECT_EQ(count("trigger", "/Room/Blender", "on"), 1) << "one orange blended, the one thrown in meanwhile not";
    // The blended orange must be gone from under the blender, while the one thrown in meanwhile is
    // still a child of the room. Objects::find is called directly because at() would fail the test
    // on the null wanted here.
    EXPECT_EQ(Objects::find("/Room/Blender/Apelsin2"), nullptr);
    EXPECT_NE(Objects::find("/Room/Apelsin3"), nullptr);
    EXPECT_TRUE(at("/Room/Blender/Sok")->liveSelf());
    EXPECT_EQ(count("trigger", "/Room/Stakan", "popolnit"), 1);
    EXPECT_EQ(count("call", "/Room/Polka/BankaPersik", "NajaliNaBanku"), 1) << "tapped while locked";

    // At rest: the can home and dry, the glass home and full, the jars on the shelf, toys in the room.
    test::expectNear(at("/Room/Leyka")->transform().position(), {6.3f, -2.6f, 0}, 1e-3f, "can");
    EXPECT_FALSE(at("/Room/Leyka/sliv")->get<Sparks>()->isPlaying());
    test::expectNear(at("/Room/Stakan")->transform().position(), {-4.0f, -0.5f, 0}, 1e-3f, "glass");
    EXPECT_FALSE(at("/Room/Blender")->get<SoundPlayer>()->isPlaying());
    // The height is what the four jars share; the jam jar's full position is checked after the
    // loop. A tween still busy would mean a jar only passing through the right height.
    for (const char* jar : {"JarTrack/BankaVarenye", "BankaMorkov", "BankaPersik", "BankaMed"}) {
        Node* j = at(std::string("/Room/Polka/") + jar);
        EXPECT_NEAR(j->transform().position().y, 2.15f, 1e-3f) << jar;
        EXPECT_FALSE(Tween::busy(j)) << jar;
    }
    test::expectNear(at("/Room/Polka/JarTrack/BankaVarenye")->transform().position(), {-1.2f, 2.15f, 0}, 1e-3f,
                     "jam jar back");
    // Physics decides where a dropped orange comes to rest, so bounds are checked and not an exact
    // place.
    for (const char* o : {"/Room/Apelsin1", "/Room/Apelsin3"}) {
        Vec3 p = at(o)->transform().position();
        EXPECT_GT(p.y, -5.0f) << o << " rests inside the room";
        EXPECT_LT(std::fabs(p.x), 8.0f) << o;
        EXPECT_FALSE(at(o)->get<DragObject>()->dragging) << o;
    }
}

class OrangeRoomWaysOut : public test::RoomTest, public ::testing::WithParamInterface<test::WayOut> {};

TEST_P(OrangeRoomWaysOut, LeadThroughTheFade) {
    const test::WayOut& c = GetParam();
    std::vector<std::string> scenes = test::scenesAfter(*this, "oranjevi", c.line);
    // Asserted before scenes[1] is read. A row with an empty scene name expects oranjevi itself,
    // and even then a second entry is needed: the room has to be entered again, not merely never
    // left.
    ASSERT_EQ(scenes.size(), 2u);
    const std::string want = *c.scene ? c.scene : "oranjevi";
    EXPECT_EQ(scenes[1], want);
    EXPECT_EQ(Scenes::activeName(), want);
}

INSTANTIATE_TEST_SUITE_P(Orange, OrangeRoomWaysOut, ::testing::ValuesIn(test::kWaysOut), test::CaseName());

}  // namespace
