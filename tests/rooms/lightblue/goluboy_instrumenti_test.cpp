/*
 * Builds a small shadow puzzle and drags its pieces through real pointer input. A piece dropped on
 * a free shadow with its number snaps there and sets off the gnome, and for a tool the hamster
 * too; otherwise it plays its own sound and flies home. The snail counts placed figures, and its
 * pupils look around during a drag. Tests read the shared results from flags, draw orders,
 * positions and event counts.
 */
#include "rooms/lightblue/goluboy_instrumenti.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/lightblue/goluboy_gnom.h"
#include "rooms/lightblue/goluboy_ulitka.h"
#include "rooms/lightblue/goluboy_xomyak.h"

using namespace raduga;

namespace {

// Two figure shadows (1 and 2) on a board above, a tool shadow (7) to the right; the pieces lie
// below them, and a second piece of number 1 for the shadow that is taken already.
struct Puzzle : test::RoomTest {
    goluboy_ulitka* snail = nullptr;
    Node *gnome = nullptr, *hamster = nullptr;
    Node *left = nullptr, *right = nullptr;

    // Makes a shadow or a piece from the same component; the flags and the number decide its part.
    // The snail, gnome and hamster must exist first, because their components are looked up here.
    // Shadows are drawn at order 1, under the pieces at 5.
    Node* part(const std::string& name, Vec3 at, int index, bool shadow, bool figure) {
        Node* o = make(name, at);
        sprite(o, "", shadow ? 1 : 5);
        box(o, {1.5f, 1.5f}, true);
        sound(o, shadow ? "sfx/ding" : "sfx/error");
        auto* k = o->add<goluboy_instrumenti>();
        k->etoTen = shadow;
        k->nomerIgrushki = index;
        k->ulitka = figure;
        k->aus = o->get<SoundPlayer>();
        k->ulitka_script = snail;
        k->xomyak_script = hamster->get<goluboy_xomyak>();
        k->gnom_script = gnome->get<goluboy_gnom>();
        return o;
    }
    void SetUp() override {
        RoomTest::SetUp();
        Node* s = make("Snail", {-5, -3, 0});
        left = make("L", {-5.2f, -2.5f, 0}, s);
        right = make("R", {-4.8f, -2.5f, 0}, s);
        snail = s->add<goluboy_ulitka>();
        snail->lZrachok = left;
        snail->pZrachok = right;
        gnome = make("Gnome", {-6, 2, 0});
        gnome->add<Animator>();
        gnome->add<goluboy_gnom>();
        hamster = make("Hamster", {6, -3, 0});
        hamster->add<Animator>();
        sound(hamster, "sfx/giggle");
        hamster->add<goluboy_xomyak>();

        part("Shadow1", {-2, 2, 0}, 1, true, true);
        part("Shadow2", {0, 2, 0}, 2, true, true);
        part("Shadow7", {3, 2, 0}, 7, true, false);
        part("Piece1", {-2, -2, 0}, 1, false, true);
        part("Piece1b", {-4, 0, 0}, 1, false, true);
        part("Piece2", {0, -2, 0}, 2, false, true);
        Node* tool = part("Tool7", {3, -2, 0}, 7, false, false);
        tool->transform().setRotationZ(-80);  // lies on its side: 280 degrees
        auto* t = tool->get<goluboy_instrumenti>();
        // A match turns this tool from 280 to 350 degrees, whereas a miss has to bring it back to
        // 280.
        t->nadoPerevernut = true;
        t->ugolPovorota = 350;
        frame();
    }
    static goluboy_instrumenti& k(const char* name) { return *Objects::find(name)->get<goluboy_instrumenti>(); }
    static Node* o(const char* name) { return Objects::find(name); }
    static Vec2 at(const char* name) { return o(name)->transform().position().xy(); }
    static int order(const char* name) { return o(name)->get<SpriteView>()->drawOrder; }
    static float angle(const char* name) { return o(name)->transform().rotationZ(); }
    /// The snail's count of placed figures, as its registration shows it.
    int placedFigures() const {
        return Registry::instance().find("goluboy_ulitka")->field("postavili")->write(*snail).get<int>();
    }
};

struct MissCase {
    const char* name;
    const char* piece;
    const char* onto;  // an object, or nullptr for empty floor
    float restAngle;   // the piece's z rotation at home
};

const MissCase kMisses[] = {
    {"figure on another figure's shadow", "Piece1", "Shadow2", 0},
    {"figure on the tool's shadow", "Piece2", "Shadow7", 0},
    {"figure on empty floor", "Piece1", nullptr, 0},
    {"figure on another piece", "Piece2", "Piece1", 0},
    {"tool on a figure's shadow", "Tool7", "Shadow1", 280},
    {"tool on empty floor", "Tool7", nullptr, 280},
};

class Misses : public Puzzle, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Misses, PlayTheirSoundAndFlyHomeIn06s) {
    const MissCase& c = GetParam();
    const Vec3 home = o(c.piece)->transform().position();
    // (5, 0) lies clear of all the shadows and pieces, so a drop there meets nothing.
    const Vec2 dest = c.onto ? at(c.onto) : Vec2{5, 0};
    drag(at(c.piece), dest);
    EXPECT_FALSE(k(c.piece).droped);
    if (c.onto) {
        EXPECT_FALSE(k(c.onto).droped);
    }
    EXPECT_EQ(count("play", std::string("/") + c.piece), 1) << "its own sound";
    // The resting 5 plus 100 for being carried. The raise lasts until the flight ends, not just
    // until the release.
    EXPECT_EQ(order(c.piece), 105) << "still above the room on its way home";
    run(0.2f);
    // The angle may be reported as -80 or as 280; adding 360 and taking the remainder gives 280
    // for both.
    EXPECT_NEAR(std::fmod(angle(c.piece) + 360.0f, 360.0f), c.restAngle, 1e-2f) << "turned back in 0.2 s";
    EXPECT_GT(Vec3::distance(o(c.piece)->transform().position(), home), 0.05f) << "still on its way";
    // 0.62 s after the release in all, just past the 0.6 s flight.
    run(0.42f);
    test::expectNear(o(c.piece)->transform().position(), home, 1e-3f, "home after 0.6 s");
    EXPECT_EQ(order(c.piece), 5) << "lowered when the flight ends";
    // A miss must leave the onlookers still, so no trigger of any name is allowed.
    EXPECT_EQ(count("trigger", "/Gnome"), 0);
    EXPECT_EQ(count("trigger", "/Hamster"), 0);
}

INSTANTIATE_TEST_SUITE_P(LightBlue, Misses, ::testing::ValuesIn(kMisses), test::CaseName());

TEST_F(Puzzle, AFigureOnItsShadowSnapsThereAndTheGnomeCheers) {
    press(at("Piece1"));
    move({-1.5f, -1});
    EXPECT_EQ(order("Piece1"), 105) << "lifted while carried";
    test::expectNear(o("Piece1")->transform().position(), {-1.5f, -1, 0}, 1e-3f, "centred on the finger");
    // Let go (0.1, 0.2) off the shadow's centre, so the exact position checked below can only come
    // from snapping.
    move({-2.1f, 1.8f});
    release({-2.1f, 1.8f});
    EXPECT_TRUE(k("Piece1").droped);
    EXPECT_TRUE(k("Shadow1").droped);
    // No time has passed since the release: a match jumps into place, while a miss takes a flight.
    test::expectNear(o("Piece1")->transform().position(), {-2, 2, 0}, 1e-4f, "at the shadow at once");
    EXPECT_FALSE(o("Shadow1")->get<SpriteView>()->enabled());
    EXPECT_EQ(order("Piece1"), 5);
    EXPECT_EQ(count("play", "/Shadow1"), 1);
    EXPECT_EQ(count("play", "/Piece1"), 0);
    EXPECT_EQ(count("trigger", "/Gnome", "figura"), 1);
    EXPECT_EQ(placedFigures(), 1);
    EXPECT_EQ(count("trigger", "/Hamster"), 0);
    EXPECT_EQ(count("call", "", "VernutGlaza"), 0) << "called directly, not by name";
    run(0.3f);
    test::expectNear(o("L")->transform().position(), {-5.2f, -2.5f, 0}, 1e-4f, "eyes home");
    test::expectNear(o("Piece1")->transform().position(), {-2, 2, 0}, 1e-4f, "and the piece stays");
}

TEST_F(Puzzle, AToolOnItsShadowMakesTheHamsterJumpAndKeepsItsTurn) {
    hamster->get<goluboy_xomyak>()->NajaliXomyaka();  // busy: the jump comes anyway
    drag(at("Tool7"), at("Shadow7"));
    EXPECT_TRUE(k("Tool7").droped);
    EXPECT_EQ(count("trigger", "/Hamster", "prigaet"), 1);
    EXPECT_EQ(count("trigger", "/Gnome", "instrument"), 1);
    EXPECT_EQ(count("trigger", "/Gnome", "figura"), 0);
    // Only figures raise the snail's count, though a tool also makes the gnome react.
    EXPECT_EQ(placedFigures(), 0) << "tools never count towards the mouse";
    run(0.3f);
    EXPECT_NEAR(std::fmod(angle("Tool7") + 360.0f, 360.0f), 350, 1e-2f) << "upright as on the board";
}

TEST_F(Puzzle, MatchedPairsIgnoreEverythingAfter) {
    drag(at("Piece1"), at("Shadow1"));
    run(0.3f);
    // Repeated because a drag wrongly taken could leave its mark only on a later try, such as a
    // draw order that creeps up by 100.
    for (int i = 0; i < 3; ++i) {
        drag(at("Piece1"), {5, 0});
        run(0.7f);
        EXPECT_EQ(order("Piece1"), 5) << "try " << i;
        test::expectNear(o("Piece1")->transform().position(), {-2, 2, 0}, 1e-4f, "never moves");
    }
    EXPECT_EQ(count("play", "/Piece1"), 0) << "no failed-drop sound for a drag that was never taken";

    const Vec3 home = o("Piece1b")->transform().position();
    // The number fits, but the shadow already holds Piece1, so this has to end like any other
    // miss.
    drag(at("Piece1b"), at("Shadow1"));
    EXPECT_FALSE(k("Piece1b").droped) << "the shadow is taken";
    run(0.7f);
    test::expectNear(o("Piece1b")->transform().position(), home, 1e-3f, "back home");
    EXPECT_EQ(count("play", "/Shadow1"), 1);
    EXPECT_EQ(count("trigger", "/Gnome", "figura"), 1);
    EXPECT_EQ(placedFigures(), 1) << "a taken shadow counts once";
}

TEST_F(Puzzle, CaughtOnItsWayHomeItFollowsTheFingerAndItsOrderBalances) {
    drag(at("Piece2"), {5, 0});
    // A third of the way through the 0.6 s flight, so the piece is caught in motion with its draw
    // order still raised.
    run(0.2f);
    const Vec2 mid = at("Piece2");
    press(mid);
    move(mid + Vec2{0, 1});
    test::expectNear(o("Piece2")->transform().position(), {mid.x, mid.y + 1, 0}, 1e-3f, "the flight has stopped");
    // Raised only once: adding 100 again at the second press would give 205.
    EXPECT_EQ(order("Piece2"), 105);
    release(mid + Vec2{0, 1});
    run(0.7f);
    // Back to 5 after two pick-ups and one completed flight. A raise that was not undone would
    // leave 105.
    EXPECT_EQ(order("Piece2"), 5);
}

TEST_F(Puzzle, PupilsStayWithinTheirLimitOfTheirStarts) {
    const Vec3 l0 = left->transform().position(), r0 = right->transform().position();
    press(at("Piece2"));
    // Far points in three directions, so the pupils are pushed against their limit and not just
    // moved a little.
    for (Vec2 p : {Vec2{7, 4.5f}, Vec2{-7, 4.5f}, Vec2{0, -4.5f}}) {
        move(p);
        frame();
        // The small allowance covers float rounding when a pupil sits exactly on its limit.
        EXPECT_LE(Vec3::distance(left->transform().position(), l0), snail->limit + 1e-5f);
        EXPECT_LE(Vec3::distance(right->transform().position(), r0), snail->limit + 1e-5f);
        EXPECT_GT(Vec3::distance(left->transform().position(), l0), snail->limit * 0.9f) << "and look that way";
    }
    release({0, -4.5f});
    // Leaves 0.6 s for the piece to fly home and 0.25 s more for the eyes to settle.
    run(0.6f + 0.25f);
    test::expectNear(left->transform().position(), l0, 1e-4f, "left eye rests");
    test::expectNear(right->transform().position(), r0, 1e-4f, "right eye rests");
}

}  // namespace
