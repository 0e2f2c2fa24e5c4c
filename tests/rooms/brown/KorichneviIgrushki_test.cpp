/*
 * Plays drags of numbered toys onto shadows and checks what the toy, the shadow and the characters
 * around them do. A toy and its shadow carry the same script, told apart by etoTen and paired by
 * nomerIgrushki. The fixture builds the characters first and then wires them into every part, so a
 * single drag can reach the gnome's count, the hamster's teasing and the mouse's descent. The
 * tests steer with press, move and release, let time pass with run, and then read positions, draw
 * orders and the event log.
 */
#include "rooms/brown/KorichneviIgrushki.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/brown/korich_gnom.h"

using namespace raduga;

namespace {

// Shadows 1 to 4 on a shelf above, the toys below them: 1 and 2 plain, 3 the carrot (lying tilted),
// 4 the plane; a second toy of number 1 for the shadow that is taken already. The parachute mouse
// waits hidden above the room.
struct BrownToys : test::RoomTest {
    Node *gnome = nullptr, *hamster = nullptr, *mouse = nullptr, *finish = nullptr, *spy = nullptr;

    // Reads components from the gnome, hamster, mouse and spy, so SetUp must have made all of
    // them, with their components, before the first call. The carrot and plane flags follow from
    // the number, which gives shadows 3 and 4 the same flags as their toys.
    Node* part(const std::string& name, Vec3 at, int index, bool shadow) {
        Node* o = make(name, at);
        sprite(o, "", shadow ? 1 : 5);
        box(o, {1.2f, 1.2f}, true);
        sound(o, shadow ? "sfx/ding" : "sfx/error");
        auto* k = o->add<KorichneviIgrushki>();
        k->etoTen = shadow;
        k->nomerIgrushki = index;
        k->etoMorkovka = index == 3;
        k->etoSamolet = index == 4;
        k->xomyakAnim = hamster->get<Animator>();
        k->mishSparashutom = mouse;
        k->mishFinish = finish;
        k->mishAus = mouse->get<SoundPlayer>();
        k->shpionAus = spy->get<SoundPlayer>();
        k->gnom_script = gnome->get<korich_gnom>();
        return o;
    }
    void SetUp() override {
        RoomTest::SetUp();
        gnome = make("Gnome", {-6, 0, 0});
        gnome->add<Animator>();
        sound(gnome, "sfx/giggle");
        gnome->add<korich_gnom>();
        hamster = make("Hamster", {6, -3, 0});
        hamster->add<Animator>();
        mouse = make("Mouse", {3, 7, 0});
        mouse->add<Animator>();
        sound(mouse, "sfx/yellow/squeak");
        mouse->setLive(false);
        finish = make("Finish", {5, -3.5f, 0});
        spy = make("Spy");
        sound(spy, "sfx/yellow/spy");

        // Numbers 1 to 4 land at x = -3, -1.5, 0 and 1.5, so each toy lies straight below its own
        // shadow, at y = -2 against 3.
        for (int n = 1; n <= 4; ++n)
            part("Shadow" + std::to_string(n), {-4.5f + 1.5f * static_cast<float>(n), 3, 0}, n, true);
        for (int n = 1; n <= 4; ++n)
            part("Toy" + std::to_string(n), {-4.5f + 1.5f * static_cast<float>(n), -2, 0}, n, false);
        part("Toy1b", {-5, -3.5f, 0}, 1, false);
        o("Toy3")->transform().setRotationZ(-30);
        frame();
    }
    static KorichneviIgrushki& k(const std::string& name) { return *Objects::find(name)->get<KorichneviIgrushki>(); }
    static Node* o(const std::string& name) { return Objects::find(name); }
    // Gives the place at the moment of the call. A toy in flight has to be read again before it
    // can be pressed.
    static Vec2 at(const std::string& name) { return o(name)->transform().position().xy(); }
    static int order(const std::string& name) { return o(name)->get<SpriteView>()->drawOrder; }
    // Reads the gnome's counter through his reflected fields: here write turns the field into a
    // value and changes nothing on the gnome. ADD_FAILURE does not stop the test, so -1 is
    // returned as a count that no expectation can match.
    int placed() const {
        auto* g = gnome->get<korich_gnom>();
        for (auto& f : g->typeInfo()->fields)
            if (f.name == "kolichestvoIgrushek") return f.write(*g).get<int>();
        ADD_FAILURE() << "no kolichestvoIgrushek";
        return -1;
    }
};

struct MissCase {
    const char* name;
    const char* toy;
    const char* onto;  // an object, or nullptr for empty floor
};

const MissCase kMisses[] = {
    {"toy on another toy's shadow", "Toy1", "Shadow2"},
    {"toy on empty floor", "Toy2", nullptr},
    {"toy on another toy", "Toy2", "Toy1"},
    {"carrot on the plane's shadow", "Toy3", "Shadow4"},
    {"plane on empty floor", "Toy4", nullptr},
};

class BrownToyMisses : public BrownToys, public ::testing::WithParamInterface<MissCase> {};

TEST_P(BrownToyMisses, SoundOrderAtOnceAndHomeIn06s) {
    const MissCase& c = GetParam();
    // Home and angle are read before the press, because the carry moves the toy at once.
    const Vec3 home = o(c.toy)->transform().position();
    const float angle = o(c.toy)->transform().rotationZ();
    press(at(c.toy));
    move({0, 0});
    // The toys start at order 5, and carrying adds 100.
    EXPECT_EQ(order(c.toy), 105) << "lifted while carried";
    test::expectNear(o(c.toy)->transform().position(), {0, 0, 0}, 1e-3f, "centred on the finger");
    // With no object to aim at, the toy is let go at {5, 0}, clear of the shelf and the row of
    // toys.
    const Vec2 dest = c.onto ? at(c.onto) : Vec2{5, 0};
    move(dest);
    release(dest);
    EXPECT_FALSE(k(c.toy).droped);
    if (c.onto) {
        EXPECT_FALSE(k(c.onto).droped);
    }
    EXPECT_EQ(count("play", std::string("/") + c.toy), 1) << "its own sound";
    EXPECT_EQ(order(c.toy), 5) << "its order is back at once";
    // Two steps make 0.62 s, just over the 0.6 s flight: the first catches the toy under way, the
    // second finds it landed.
    run(0.3f);
    EXPECT_GT(Vec3::distance(o(c.toy)->transform().position(), home), 0.05f) << "still on its way";
    run(0.32f);
    test::expectNear(o(c.toy)->transform().position(), home, 1e-3f, "home after 0.6 s");
    EXPECT_NEAR(o(c.toy)->transform().rotationZ(), angle, 1e-3f) << "not turned";
    EXPECT_EQ(placed(), 0);
    // These are the two shadows used in the table. Neither may sound its match, whichever row
    // runs.
    EXPECT_EQ(count("play", "/Shadow2") + count("play", "/Shadow4"), 0);
}

INSTANTIATE_TEST_SUITE_P(Brown, BrownToyMisses, ::testing::ValuesIn(kMisses), test::CaseName());

TEST_F(BrownToys, AToyOnItsShadowStaysThereAndTheGnomeCounts) {
    // Let go off centre, at {-1.2, 2.8} for a shadow at {-1.5, 3}, to show that the toy snaps to
    // the shadow's own position.
    drag(at("Toy2"), at("Shadow2") + Vec2{0.3f, -0.2f});
    EXPECT_TRUE(k("Toy2").droped);
    EXPECT_TRUE(k("Shadow2").droped);
    test::expectNear(o("Toy2")->transform().position(), o("Shadow2")->transform().position(), 1e-4f, "at once");
    EXPECT_FALSE(o("Shadow2")->get<SpriteView>()->enabled());
    EXPECT_EQ(order("Toy2"), 5);
    EXPECT_EQ(count("play", "/Shadow2"), 1);
    EXPECT_EQ(count("play", "/Toy2"), 0);
    EXPECT_EQ(placed(), 1);
    run(1);
    test::expectNear(o("Toy2")->transform().position(), o("Shadow2")->transform().position(), 1e-4f, "and stays");
}

TEST_F(BrownToys, AMatchedToyAndShadowIgnoreEverythingAfter) {
    drag(at("Toy1"), at("Shadow1"));
    const Vec3 onShelf = o("Toy1")->transform().position();
    // Three tries, so that a lift or a lowering left unbalanced by a refused drag would add up and
    // show.
    for (int i = 0; i < 3; ++i) {
        press(at("Toy1"));
        move({0, 0});
        EXPECT_EQ(order("Toy1"), 5) << "try " << i << ": not lifted";
        release({0, 0});
        EXPECT_EQ(order("Toy1"), 5) << "try " << i << ": nor lowered";
        run(0.7f);
        test::expectNear(o("Toy1")->transform().position(), onShelf, 1e-4f, "never moves");
    }
    EXPECT_EQ(count("play", "/Toy1"), 0) << "no failed-drop sound for a drag that was never taken";

    const Vec3 home = o("Toy1b")->transform().position();
    // Toy1b has the right number for this shadow, so the refusal can come only from the shadow
    // being taken.
    drag(at("Toy1b"), at("Shadow1"));
    EXPECT_FALSE(k("Toy1b").droped) << "the shadow is taken";
    run(0.7f);
    test::expectNear(o("Toy1b")->transform().position(), home, 1e-3f, "back home");
    EXPECT_EQ(count("play", "/Shadow1"), 1);
    EXPECT_EQ(placed(), 1);
}

TEST_F(BrownToys, TheCarrotTeasesTheHamsterUntilItIsPutAwayStraight) {
    drag(at("Toy3"), {5, 0});
    EXPECT_EQ(count("trigger", "/Hamster", "on"), 1);
    EXPECT_EQ(count("trigger", "/Hamster", "off"), 1) << "a failed drop";
    run(0.7f);
    EXPECT_NEAR(o("Toy3")->transform().rotationZ(), -30, 1e-3f) << "still lying tilted at home";

    press(at("Toy3"));
    move({0, 0});
    EXPECT_EQ(count("trigger", "/Hamster", "on"), 2);
    move(at("Shadow3"));
    release(at("Shadow3"));
    EXPECT_TRUE(k("Toy3").droped);
    EXPECT_EQ(count("trigger", "/Hamster", "off"), 1) << "a matched carrot gets no off";
    EXPECT_NEAR(o("Toy3")->transform().localRotationZ(), 0, 1e-4f) << "straightened on the shelf";
    // Two on and one off over both drags: nothing further was sent when the carrot was matched.
    EXPECT_EQ(count("trigger", "/Hamster"), 3);
}

TEST_F(BrownToys, ThePlanesFirstFlightBringsTheParachuteMouseOnce) {
    press(at("Toy4"));
    EXPECT_FALSE(mouse->liveSelf()) << "a press is no drag yet";
    move({0, 0});
    EXPECT_TRUE(mouse->liveSelf());
    EXPECT_EQ(count("trigger", "/Mouse", "on"), 1);
    EXPECT_EQ(count("play", "/Mouse"), 1);
    ASSERT_EQ(times("play", "/Spy").size(), 1u);
    // The spy's play event is in the log already, carrying its delay as a field, so the test need
    // not wait for the tune. Comparing with 0.79 leaves room for rounding below 0.8.
    bool delayed = false;
    for (const auto& e : events)
        if (e.value("ev", "") == "play" && e.value("obj", "") == "/Spy") delayed = e.value("delay", 0.f) > 0.79f;
    EXPECT_TRUE(delayed) << "the spy tune starts 0.8 s later";
    release({5, 0});
    run(2.5f);
    // Halfway between the start {3, 7} and the finish {5, -3.5}. The mouse covers about 2.1 units
    // a second, so a tolerance of 0.1 allows for roughly three frames spent on the drag itself.
    test::expectNear(mouse->transform().position(), {4, 1.75f, 0}, 0.1f, "half way down, linearly");
    run(2.6f);
    test::expectNear(mouse->transform().position(), finish->transform().position(), 1e-4f, "landed after 5 s");

    // A second flight that misses and a third that matches: neither may show the mouse again or
    // restart its descent.
    drag(at("Toy4"), {0, 0});
    run(1);
    drag(at("Toy4"), at("Shadow4"));
    EXPECT_TRUE(k("Toy4").droped);
    EXPECT_EQ(count("trigger", "/Mouse"), 1) << "the mouse came once";
    EXPECT_EQ(count("play", "/Mouse"), 1);
    EXPECT_EQ(count("play", "/Spy"), 1);
    test::expectNear(mouse->transform().position(), finish->transform().position(), 1e-4f, "and stays landed");
    EXPECT_EQ(count("trigger", "/Hamster"), 0) << "only the carrot teases the hamster";
}

TEST_F(BrownToys, CaughtOnItsWayHomeItFollowsTheFingerAndItsOrderBalances) {
    drag(at("Toy2"), {5, 0});
    // A third of the way through the 0.6 s flight. The toy's place is taken only after this, so
    // the press lands on it in mid-air.
    run(0.2f);
    const Vec2 mid = at("Toy2");
    press(mid);
    move(mid + Vec2{0, 1});
    test::expectNear(o("Toy2")->transform().position(), {mid.x, mid.y + 1, 0}, 1e-3f, "the flight has stopped");
    EXPECT_EQ(order("Toy2"), 105);
    release(mid + Vec2{0, 1});
    EXPECT_EQ(order("Toy2"), 5);
    run(0.7f);
    test::expectNear(o("Toy2")->transform().position(), k("Toy2").home(), 1e-3f, "home");
}

// Covers a shadow dragged onto another and one dropped onto itself. Both must stay visible, silent
// and at order 1, since a hidden or taken shadow could no longer receive its toy.
TEST_F(BrownToys, ADragFromAShadowOntoAShadowChangesNothing) {
    drag(at("Shadow1"), at("Shadow2"));
    drag(at("Shadow2"), at("Shadow2"));
    for (const char* s : {"Shadow1", "Shadow2"}) {
        EXPECT_FALSE(k(s).droped) << s;
        EXPECT_TRUE(o(s)->get<SpriteView>()->enabled()) << s;
        EXPECT_EQ(order(s), 1) << s;
        EXPECT_EQ(count("play", std::string("/") + s), 0) << s;
    }
    test::expectNear(o("Shadow1")->transform().position(), {-3, 3, 0}, 1e-4f, "not moved");
    EXPECT_EQ(placed(), 0);
}

}  // namespace
