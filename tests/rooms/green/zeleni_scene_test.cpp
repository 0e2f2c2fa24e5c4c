/*
 * Plays the green room as loaded from its real scene, with pointer input given at world positions.
 * Short inline scripts or taps move the teapot, spoon and shaker, and the tests then read
 * positions, draw orders and the accumulated counts of triggers, plays and calls. A longer
 * scripted session checks that everything ends at rest, and a parameterised group checks where the
 * room's exits lead.
 */
#include <fstream>
#include <sstream>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/RoomWaysOut.h"

using namespace raduga;

namespace {

// The green room's things that are carried, through the real scene: taps, drags and contacts
// go through the hit tests and the physics step.
struct GreenRoom : test::RoomTest {
    void SetUp() override {
        RoomTest::SetUp();
        rt->scenes().load("zeleni");
        frame();
        ASSERT_EQ(Scenes::activeName(), "zeleni");
    }
    // Pointer state outlives a call: a press in one script may be moved and released by later
    // ones. A script error fails the test but returns only from this helper, since a fatal
    // assertion leaves just the function it is in.
    void play(const std::string& lines) {
        ScenarioRunner runner(*rt);
        std::istringstream in(lines);
        ASSERT_TRUE(runner.run(in, "inline")) << runner.error();
    }
    // The check is non-fatal because fatal assertions need a function returning void. It names the
    // missing path before the caller uses the pointer.
    static Node* at(const char* path) {
        Node* o = Objects::find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    int order(const char* path) { return at(path)->get<SpriteView>()->drawOrder; }
};

TEST_F(GreenRoom, TheTeapotPoursOverTheCupAndRightsItselfAwayFromIt) {
    Node* teapot = at("/Room/Chaynik");
    const Vec3 home = teapot->transform().position();
    const int rest = order("/Room/Chaynik");
    // The grip is taken at the first move, not at the press: home (-1.3, -0.55) minus (-1.6, -0.7)
    // gives (0.3, 0.15). The later move to (-0.5, 1.0) therefore puts the teapot at (-0.2, 1.15).
    // The 0.52 s wait is the 0.5 s turn plus about one frame.
    play("press -1.3 -0.55\nmove -1.6 -0.7\nmove -1.9 -0.9\nwait 0.52\n");
    EXPECT_NEAR(teapot->transform().rotationZ(), 30, 0.5f) << "tipped within 0.5 s over the cup";
    EXPECT_EQ(order("/Room/Chaynik"), rest + 100);
    play("move -0.5 1.0\nwait 0.52\n");
    EXPECT_NEAR(teapot->transform().rotationZ(), 0, 0.5f) << "upright away from the cup";
    // Held where the drag began (0.3, 0.15 from the finger), not centred on it.
    test::expectNear(teapot->transform().position(), {-0.2f, 1.15f, 0}, 1e-3f, "it kept the grip");
    play("release\nwait 0.55\n");
    test::expectNear(teapot->transform().position(), home, 1e-3f, "home 0.5 s after the release");
    EXPECT_EQ(order("/Room/Chaynik"), rest);
}

// Each of the stove's knobs turns the hob it sits under: a tap cooks the porridge, the next stops it.
TEST_F(GreenRoom, AKnobTapTurnsTheHobOnAndOff) {
    for (const char* knob : {"/Room/Plita/Vik1", "/Room/Plita/Vik2", "/Room/Plita/Vik3"}) {
        const Vec3 p = at(knob)->transform().position();
        // Counts run on across the three knobs, so each round compares with its own starting
        // values.
        const int on = count("trigger", "/Room/Plita/Kastrulya", "on"),
                  off = count("trigger", "/Room/Plita/Kastrulya", "off");
        tap(p.xy());
        EXPECT_EQ(count("trigger", "/Room/Plita/Kastrulya", "on"), on + 1) << knob;
        run(0.5f);
        tap(p.xy());
        EXPECT_EQ(count("trigger", "/Room/Plita/Kastrulya", "off"), off + 1) << knob;
        run(0.5f);
    }
}

// Let go anywhere around the cup, the teapot flies home past it and rests there upright: only a
// teapot in hand pours.
TEST_F(GreenRoom, TheTeapotLetGoAroundTheCupRestsAtHomeUpright) {
    Node* teapot = at("/Room/Chaynik");
    const Vec3 home = teapot->transform().position();
    for (float x : {-3.4f, -2.8f, -2.2f, -1.6f})
        for (float y : {-1.3f, -0.8f, -0.3f, 0.2f}) {
            // Sixteen drop points share one teapot. Each drag begins at the home position, so a
            // flight that failed to end there would upset the following rounds too.
            drag(home.xy(), {x, y});
            // The flight takes 0.5 s; the rest of the wait gives a teapot passing the cup time to
            // tip if it wrongly could.
            run(1.2f);
            test::expectNear(teapot->transform().position(), home, 1e-3f, "home");
            EXPECT_NEAR(teapot->transform().rotationZ(), 0, 0.5f) << "let go at " << x << "," << y;
        }
}

TEST_F(GreenRoom, AnEmptySpoonFeedsNobodyAFullOneOpensMouthsAndComesHomeEmpty) {
    Node* spoon = at("/Room/Lojka");
    Node* food = at("/Room/Lojka/Eda");
    // Home is (0.6, 1.5), so the presses at (0.6, 1.2) take hold of the spoon 0.3 below its
    // position.
    const Vec3 home = spoon->transform().position();
    // Empty, to the bird and the gnome: nothing opens.
    play("press 0.6 1.2\nmove -1.5 1.5\nmove -3.3 1.35\nwait 0.3\nmove -5.4 -2.3\nwait 0.3\nrelease\nwait 0.6\n");
    EXPECT_EQ(count("trigger", "/Room/Ptichka", "otkrit"), 0);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "otkrit"), 0);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "zakrit"), 1) << "leaving closes, full or not";

    // Dipped in the porridge, to the bird, then away.
    play("press 0.6 1.2\nmove 1.6 0.4\nmove 2.6 -0.5\nwait 0.2\n");
    EXPECT_TRUE(food->liveSelf()) << "filled";
    EXPECT_FALSE(spoon->get<BodyShape>()->enabled()) << "col2d is off while carried";
    play("move -1.5 1.5\nmove -3.3 1.35\nwait 0.2\n");
    EXPECT_EQ(count("trigger", "/Room/Ptichka", "otkrit"), 1);
    play("move -1.5 -3\nwait 0.2\n");
    // One close comes from the empty visit and one from this visit. Leaving triggers it whether or
    // not the mouth had opened.
    EXPECT_EQ(count("trigger", "/Room/Ptichka", "zakrit"), 2);
    EXPECT_TRUE(food->liveSelf()) << "feeding leaves the porridge on";
    play("move -5.4 -2.3\nwait 0.2\n");
    // The empty visit added nothing to this count, so the single opening belongs to the full
    // spoon.
    EXPECT_EQ(count("trigger", "/Room/Gnom", "otkrit"), 1);
    // 0.45 s and then 0.1 s more put the two checks on either side of the 0.5 s flight, which
    // shows that the porridge goes at its end and not at the release.
    play("release\nwait 0.45\n");
    EXPECT_TRUE(food->liveSelf()) << "still full just before 0.5 s";
    play("wait 0.1\n");
    EXPECT_FALSE(food->liveSelf()) << "home empty 0.5 s after the release";
    EXPECT_TRUE(spoon->get<BodyShape>()->enabled());
    test::expectNear(spoon->transform().position(), home, 1e-3f, "home");
    EXPECT_NEAR(spoon->transform().rotationZ(), 0, 1e-3f);
}

TEST_F(GreenRoom, TheShakerSaltsOnlyOnceItHasTurnedOverAndStopsAtTheRelease) {
    Node* salt = at("/Room/Solonka/Sol");
    SoundPlayer* aus = at("/Room/Solonka")->get<SoundPlayer>();
    // The release comes 0.3 s after the move, and the further 0.6 s runs past the 0.5 s mark, so a
    // salting call left pending would show up in the counts below.
    play("press 0.35 -0.6\nmove 0.6 0\nwait 0.3\nrelease\nwait 0.6\n");
    EXPECT_FALSE(salt->liveSelf());
    EXPECT_EQ(count("play", "/Room/Solonka"), 0) << "a release within 0.5 s salts nothing";
    EXPECT_EQ(count("call", "/Room/Solonka", "VklyuchitSol"), 0);

    play("press 0.35 -0.6\nmove 0.6 0\nwait 0.6\n");
    EXPECT_TRUE(salt->liveSelf());
    EXPECT_TRUE(aus->isPlaying());
    // The offset is a fixed (0, 0.2) from the pointer. Keeping the grip as the teapot does would
    // have left the shaker at its home, (0.35, -0.6), after this single move.
    test::expectNear(at("/Room/Solonka")->transform().position(), {0.6f, 0.2f, 0}, 1e-3f, "pointer plus the offset");
    play("release\n");
    // No wait follows the release, so salt and sound have to stop in its own handling and not on a
    // timer.
    EXPECT_FALSE(salt->liveSelf()) << "at once";
    EXPECT_FALSE(aus->isPlaying());
}

// The child's play of tests/scenarios/zeleni_play.txt; screenshots are only counted.
TEST_F(GreenRoom, AChildPlaysTheWholeRoom) {
    // Checked before the script starts: loading the room is enough to make the gnome speak.
    EXPECT_EQ(count("play", "/Room/Gnom"), 1) << "the gnome says the room's colour";
    ScenarioRunner runner(*rt);
    int shots = 0;
    // The callback's result tells the runner whether the shot succeeded. The count is already
    // above 0 after the increment, so it reports success while saving no image.
    runner.screenshot = [&](Runtime&, const std::string&, std::string&) { return ++shots > 0; };
    std::ifstream in(std::string(RADUGA_SOURCE_DIR) + "/tests/scenarios/zeleni_play.txt");
    ASSERT_TRUE(in.good());
    ASSERT_TRUE(runner.run(in, "zeleni_play.txt")) << runner.error();
    EXPECT_EQ(shots, 9);
    // These handlers need only have run at least once; the exact counts that matter are checked
    // below.
    for (const char* handler : {"VernutSortOrder", "NajaliNaKashu", "NajaliDuxovku", "VklyuchitSol",
                                "NajaliNaXolodilnik", "NajaliCvetok", "MojnoNajat", "PlayDraznilku", "EnableMask"})
        EXPECT_GE(count("call", "", handler), 1) << handler;
    EXPECT_EQ(count("trigger", "/Room/Ptichka", "otkrit"), 1);
    EXPECT_EQ(count("trigger", "/Room/Gnom", "otkrit"), 1) << "the empty spoon opened nothing";
    // Turning the oven off makes no click, so it adds nothing to the three.
    EXPECT_EQ(count("play", "/Room/Plita"), 3) << "the pot's switch once, the oven on twice";
    EXPECT_EQ(count("trigger", "/Room/Xolodilnik", "otkrit"), 1);
    EXPECT_EQ(count("trigger", "/Room/Cvetok", "on"), 1);

    // Everything back in its place and at rest.
    struct Home {
        const char* path;
        Vec3 pos;
    };
    // The positions are written out and not read at the start, so a change to the scene's layout
    // has to be repeated here.
    for (Home h : {Home{"/Room/Chaynik", {-1.3f, -0.55f, 0}}, Home{"/Room/Lojka", {0.6f, 1.5f, 0}},
                   Home{"/Room/Solonka", {0.35f, -0.6f, 0}}}) {
        test::expectNear(at(h.path)->transform().position(), h.pos, 1e-3f, h.path);
        EXPECT_NEAR(at(h.path)->transform().rotationZ(), 0, 1e-3f) << h.path;
    }
    // Resting draw orders. Carrying the teapot adds 100, so a missed restore would show as 117.
    EXPECT_EQ(order("/Room/Chaynik"), 17);
    EXPECT_EQ(order("/Room/Lojka"), 40);
    EXPECT_EQ(order("/Room/Solonka"), 18);
    EXPECT_FALSE(at("/Room/Lojka/Eda")->liveSelf());
    EXPECT_FALSE(at("/Room/Solonka/Sol")->liveSelf());
    EXPECT_FALSE(at("/Room/Plita/Duxovka")->get<SpriteView>()->enabled()) << "the oven is off";
    // A sound that is scheduled but not yet audible also counts as playing, so this rules out a
    // bubbling still to come.
    EXPECT_FALSE(at("/Room/Plita/Kastrulya")->get<SoundPlayer>()->isPlaying()) << "the porridge is off";
    // The looped hum belongs to the open fridge, and closing clears the flag.
    EXPECT_FALSE(at("/Room/Xolodilnik")->get<SoundPlayer>()->loop) << "the fridge is shut";
}

class GreenRoomWaysOut : public test::RoomTest, public ::testing::WithParamInterface<test::WayOut> {};

TEST_P(GreenRoomWaysOut, LeadThroughTheFade) {
    const test::WayOut& c = GetParam();
    std::vector<std::string> scenes = test::scenesAfter(*this, "zeleni", c.line);
    // Fatal, because the next lines index the second entry: the room itself comes first, then the
    // scene reached.
    ASSERT_EQ(scenes.size(), 2u);
    // An empty scene name in the table stands for this room, which is then expected to be entered
    // a second time. The pointer itself must not be null, as its first character is read.
    const std::string want = *c.scene ? c.scene : "zeleni";
    EXPECT_EQ(scenes[1], want);
    EXPECT_EQ(Scenes::activeName(), want);
}

INSTANTIATE_TEST_SUITE_P(Green, GreenRoomWaysOut, ::testing::ValuesIn(test::kWaysOut), test::CaseName());

}  // namespace
