/*
 * Dresses a gnome and a parrot by dragging pieces from a shelf, with the same script on targets
 * and pieces, told apart by its flags. A drag lifts a piece above the others; the release either
 * hangs it on a matching target, making it that target's child, or sends it back to where it
 * started. A newly worn piece sends home one of the same kind already on the target. The tests
 * drive this through pointer input and check parent, position, draw order and the droped flag,
 * since these must change together.
 */
#include "rooms/red/Krasni_Igrushki.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// The gnome's target on the left, the parrot's on the right; the pieces wait on a shelf below.
struct DressUp : test::RoomTest {
    Node *gnome = nullptr, *parrot = nullptr, *shelf = nullptr;
    Node *glasses = nullptr, *glasses2 = nullptr, *moustache = nullptr, *hat = nullptr;

    // Targets draw at order 1, below the pieces at 5, so a worn piece shows in front. The parrot
    // also needs its Animator before the script's popugAnim can be set.
    Node* target(const std::string& name, Vec3 at, bool parrotTarget) {
        Node* t = make(name, at);
        sprite(t, "", 1);
        box(t, {3, 3});
        sound(t, parrotTarget ? "sfx/parrot" : "sfx/giggle");
        if (parrotTarget) t->add<Animator>();
        auto* k = t->add<Krasni_Igrushki>();
        k->etoTen = true;
        k->etoPopugay = parrotTarget;
        k->tipIgrushki = TipIgrushki::Ochki;  // targets take a kind no piece can replace
        if (parrotTarget) k->popugAnim = t->get<Animator>();
        return t;
    }
    // The shelf is the parent, so the tests can tell a piece that went home from one merely
    // dropped. It stands at the origin, which makes a piece's local and world places equal at the
    // start; wornAt is local to the target.
    Node* piece(const std::string& name, Vec3 at, TipIgrushki kind, Vec3 wornAt) {
        Node* p = make(name, at, shelf);
        sprite(p, "", 5);
        box(p, {1.6f, 1.6f});
        auto* k = p->add<Krasni_Igrushki>();
        k->tipIgrushki = kind;
        k->posOnGnom = wornAt;
        return p;
    }
    void SetUp() override {
        RoomTest::SetUp();
        gnome = target("Gnome", {-3, 1, 0}, false);
        parrot = target("Parrot", {4, 1, 0}, true);
        shelf = make("Shelf");
        glasses = piece("Glasses", {-6, -3.5f, 0}, TipIgrushki::Ochki, {0, 0.5f, 0});
        glasses2 = piece("Glasses2", {-4, -3.5f, 0}, TipIgrushki::Ochki, {0, 0.4f, 0});
        moustache = piece("Moustache", {-2, -3.5f, 0}, TipIgrushki::Usi, {0, -0.2f, 0});
        hat = piece("Hat", {0, -3.5f, 0}, TipIgrushki::Shlyapa, {0, 1.2f, 0});
        frame();
    }
    static Krasni_Igrushki& k(Node* o) { return *o->get<Krasni_Igrushki>(); }
    static Vec2 at(Node* o) { return o->transform().position().xy(); }
    int order(Node* o) { return o->get<SpriteView>()->drawOrder; }
    // Both points are read at the call, so a piece is picked up where it is now, even if it has
    // moved since SetUp.
    void wear(Node* p, Node* t) { drag(at(p), at(t)); }
};

struct WrongCase {
    const char* name;
    const char* piece;
    const char* target;
};

// Hats belong to the parrot, glasses and moustaches to the gnome. The last case shows that a piece
// lying on the shelf is no target.
const WrongCase kWrong[] = {
    {"hat on the gnome", "Hat", "Gnome"},
    {"glasses on the parrot", "Glasses", "Parrot"},
    {"moustache on the parrot", "Moustache", "Parrot"},
    {"glasses on the empty floor", "Glasses", "Floor"},
    {"hat on another piece", "Hat", "Moustache"},
};

class WrongTargets : public DressUp, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongTargets, LeaveEverythingAndFlyHomeIn06s) {
    const WrongCase& c = GetParam();
    Node* p = Objects::find(std::string("/Shelf/") + c.piece);
    // "Floor" names no node, so both lookups leave t null and the drop goes to a bare point. The
    // second lookup finds targets that are themselves pieces on the shelf.
    Node* t = std::string(c.target) == "Floor" ? nullptr : Objects::find(c.target);
    if (!t) t = Objects::find(std::string("/Shelf/") + c.target);
    // Taken before the drag, which moves the piece.
    Vec3 home = p->transform().position();
    Vec2 dest = t ? at(t) : Vec2{6, -1};
    drag(at(p), dest);
    EXPECT_FALSE(k(p).droped);
    EXPECT_EQ(p->parent(), shelf);
    EXPECT_EQ(order(p), 5) << "lowered again at the release";
    run(0.3f);
    EXPECT_GT(Vec3::distance(p->transform().position(), home), 0.05f) << "still on its way";
    // 0.3 + 0.32 = 0.62 s, just over the 0.6 s flight.
    run(0.32f);
    test::expectNear(p->transform().position(), home, 1e-3f, "home after 0.6 s");
    for (Node* other : {glasses, glasses2, moustache, hat}) EXPECT_FALSE(k(other).droped);
    EXPECT_EQ(count("trigger", "/Parrot", "piastri"), 0);
}

INSTANTIATE_TEST_SUITE_P(Red, WrongTargets, ::testing::ValuesIn(kWrong), test::CaseName());

TEST_F(DressUp, WornPieceSettlesAtItsPlaceIn02sAndItsOrderComesDown) {
    press(at(glasses));
    move(at(glasses) + Vec2{0.5f, 0.5f});
    // The piece's own 5 plus 100 while it is held; the release must take the same 100 off again.
    EXPECT_EQ(order(glasses), 105) << "lifted while carried";
    test::expectNear(glasses->transform().position(), {-5.5f, -3, 0}, 1e-3f, "centred on the finger");
    Vec2 from = at(glasses), to = at(gnome);
    // Five steps of (0.5, 0.8) lead from (-5.5, -3) to the gnome at (-3, 1), as a finger would
    // move, rather than one jump.
    for (int i = 1; i <= 5; ++i) move(from + (to - from) * (static_cast<float>(i) / 5));
    release(at(gnome));
    EXPECT_TRUE(k(glasses).droped);
    EXPECT_EQ(glasses->parent(), gnome);
    EXPECT_EQ(order(glasses), 5);
    EXPECT_EQ(gnome->get<SoundPlayer>()->isPlaying(), true);
    // Just the range is checked, so the pitch may differ from one giggle to the next.
    EXPECT_GE(gnome->get<SoundPlayer>()->pitch, 0.9f);
    EXPECT_LE(gnome->get<SoundPlayer>()->pitch, 1.1f);
    run(0.2f);
    // The place is local to the gnome: (0, 0.5) on a gnome at (-3, 1) is (-3, 1.5) in the room.
    test::expectNear(glasses->transform().localPosition(), {0, 0.5f, 0}, 1e-3f);
}

TEST_F(DressUp, NewGlassesSendTheOldOnesHomeAndTheMoustacheStays) {
    Vec3 home = glasses->transform().position();
    wear(glasses, gnome);
    wear(moustache, gnome);
    // Longer than the 0.2 s settling, so the first glasses are at rest on the gnome when they are
    // replaced.
    run(0.3f);
    wear(glasses2, gnome);
    EXPECT_TRUE(k(glasses2).droped);
    EXPECT_FALSE(k(glasses).droped);
    EXPECT_EQ(glasses->parent(), shelf) << "off the gnome, back among the room's things";
    EXPECT_TRUE(k(moustache).droped) << "another kind is not disturbed";
    EXPECT_EQ(moustache->parent(), gnome);
    // Both flights start at the same release. After 0.2 s the new glasses have arrived while the
    // old ones have used a third of their 0.6 s; 0.42 s more brings them home.
    run(0.2f);
    test::expectNear(glasses2->transform().localPosition(), {0, 0.4f, 0}, 1e-3f, "the new ones in 0.2 s");
    EXPECT_GT(Vec3::distance(glasses->transform().position(), home), 0.05f) << "the old ones still flying";
    run(0.42f);
    test::expectNear(glasses->transform().position(), home, 1e-3f, "the old ones home in 0.6 s");
}

TEST_F(DressUp, WornPieceCannotBeDraggedUntilReplaced) {
    wear(glasses, gnome);
    run(0.3f);
    Vec3 worn = glasses->transform().position();
    drag(at(glasses), {6, -1});
    // Longer than a flight home, so a piece that had wrongly come loose would be far from its worn
    // place by now.
    run(0.7f);
    EXPECT_TRUE(k(glasses).droped);
    EXPECT_EQ(glasses->parent(), gnome);
    test::expectNear(glasses->transform().position(), worn, 1e-3f, "a worn piece stays put");
    EXPECT_EQ(order(glasses), 5);

    wear(glasses2, gnome);
    // Lets the replaced glasses finish their 0.6 s flight, so the next press finds them at rest on
    // the shelf.
    run(0.7f);
    Vec2 from = at(glasses);
    press(from);
    move(from + Vec2{1, 1});
    test::expectNear(glasses->transform().position(), {from.x + 1, from.y + 1, 0}, 1e-3f, "free again once replaced");
    release(from + Vec2{1, 1});
}

TEST_F(DressUp, HatOnTheParrotDancesAndCallsTwice) {
    wear(hat, parrot);
    EXPECT_TRUE(k(hat).droped);
    EXPECT_EQ(hat->parent(), parrot);
    EXPECT_EQ(count("trigger", "/Parrot", "piastri"), 1);
    // The first call is an overlay and the second a delayed play on the same player, so the log
    // holds one event of each sort.
    EXPECT_EQ(count("overlay", "/Parrot"), 1) << "heard at once";
    ASSERT_EQ(count("play", "/Parrot"), 1);
    for (const auto& e : events) {
        if (e.value("ev", "") == "play") {
            EXPECT_NEAR(e.value("delay", 0.f), 0.8f, 1e-5f) << "and again 0.8 s later";
        }
    }
    SoundPlayer* aus = parrot->get<SoundPlayer>();
    // Stops at 0.75 s, short of the 0.8 s delay; the next 0.1 s crosses it.
    run(0.75f);
    EXPECT_EQ(aus->time(), 0) << "the second call has not started yet";
    run(0.1f);
    EXPECT_GT(aus->time(), 0);
    test::expectNear(hat->transform().localPosition(), {0, 1.2f, 0}, 1e-3f);
    EXPECT_FALSE(k(parrot).droped);
    EXPECT_EQ(parrot->parent(), nullptr) << "the target itself never flies off";
}

}  // namespace
