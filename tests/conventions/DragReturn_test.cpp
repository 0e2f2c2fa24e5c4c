/*
 * Checks how a released piece gets home: flyHome runs over cases that differ in time, easing and
 * straightening, and returnAndRestore runs with a script that records its own callback. Both tests
 * place the object, start the flight and then step the fixture's time, so positions and order are
 * read at chosen moments. The second needs the script registered and the order raised before the
 * flight starts, since the callback lowers what was raised.
 */
#include "conventions/DragReturn.h"

#include "conventions/SortingLift.h"
#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

// The common drag end: fly home and, 0.5 s after the release, lower the order by name.
class Returner : public Script {
public:
    int restored = 0;
    float restoredAt = -1;
    SortingLift lift;
    void VernutSortOrder() {
        lift.lower(node(), LiftScope::Own);
        ++restored;
        restoredAt = Time::now();
    }
    static void reflect(TypeBuilder<Returner>& t) { t.method("VernutSortOrder", &Returner::VernutSortOrder); }
};

struct ReturnCase {
    const char* name;
    ReturnHome how;
    float turned;    // z rotation when released
    float halfway;   // fraction of the way home at half the time (linear 0.5, ease-out-back further)
    float endAngle;  // z rotation once home
};

const ReturnCase kReturns[] = {
    {"linear and straightened", {0.5f, Ease::Linear, true}, 30, 0.5f, 0},
    {"ease-out-back overshoots early", {0.6f, Ease::OutBack, true}, -20, 0.8f, 0},
    {"keeps its turn when not straightened", {0.5f, Ease::Linear, false}, 15, 0.5f, 15},
};

class ReturnTable : public test::RoomTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnTable, FliesHomeInItsTime) {
    const ReturnCase& c = GetParam();
    const Vec3 home{-2, 1, 0}, released{4, -3, 0};
    Node* o = make("Piece", released);
    o->transform().setRotationZ(c.turned);
    Tween::move(o, {9, 9, 0}, 5);  // a tween still running is cancelled first
    flyHome(o, home, c.how);
    run(c.how.seconds / 2);
    Vec3 p = o->transform().position();
    // Progress along x alone, 0 at the release and 1 at home: x = 1 gives (1 - 4) / (-2 - 4) =
    // 0.5.
    float done = (p.x - released.x) / (home.x - released.x);
    EXPECT_GT(done, c.halfway - 0.1f);
    run(c.how.seconds / 2 + 0.02f);
    test::expectNear(o->transform().position(), home, 1e-3f, "home");
    EXPECT_NEAR(o->transform().rotationZ(), c.endAngle, 1e-3f);
    // The old tween lasts 5 s, so if it were still alive it would be pulling the piece towards (9,
    // 9) during this second.
    run(1);
    test::expectNear(o->transform().position(), home, 1e-3f, "and stays: the old tween is gone");
}

INSTANTIATE_TEST_SUITE_P(Rooms, ReturnTable, ::testing::ValuesIn(kReturns), test::CaseName());

struct ReturnAndRestore : test::RoomTest {};

TEST_F(ReturnAndRestore, OrderComesDownByName05sAfterTheRelease) {
    Registry::instance().add<Returner>("Returner");
    Node* o = make("Piece", {3, 3, 0});
    sprite(o, "", 8);
    auto* r = o->add<Returner>();
    frame();
    r->lift.raise(o, LiftScope::Own);
    EXPECT_EQ(o->get<SpriteView>()->drawOrder, 108);
    const float t0 = now();
    returnAndRestore(*r, {0, 0, 0});
    // The two runs stop at 0.45 s and 0.55 s, either side of the expected 0.5 s.
    run(0.45f);
    EXPECT_EQ(r->restored, 0);
    run(0.1f);
    EXPECT_EQ(r->restored, 1);
    EXPECT_NEAR(r->restoredAt - t0, 0.5f, 1.5f / 60);
    EXPECT_EQ(o->get<SpriteView>()->drawOrder, 8);
    test::expectNear(o->transform().position(), {0, 0, 0}, 1e-3f);
}

}  // namespace
