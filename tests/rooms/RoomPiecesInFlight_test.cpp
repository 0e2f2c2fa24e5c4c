// Every piece that flies home when let go, caught by a finger at several moments of its flight and
// held still there: it stays under the finger, drawn lifted above the room, and comes to rest
// lowered when let go again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/PointerRouter.h"
#include "platform/scene/SceneSwitcher.h"
#include "rooms/RoomFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

struct Piece {
    const char* room;
    const char* path;
    Vec2 letGo;  ///< world point, clear of anything that would take the piece
};

const Piece kPieces[] = {
    {"zeleni", "/Room/Chaynik", {4.0f, 2.8f}},     {"zeleni", "/Room/Solonka", {4.0f, 2.8f}},
    {"oranjevi", "/Room/Leyka", {0.0f, 3.2f}},     {"oranjevi", "/Room/Stakan", {0.0f, 3.2f}},
    {"rozovi", "/Room/Myach", {0.0f, 3.0f}},       {"rozovi", "/Room/Kost", {0.0f, 3.0f}},
    {"korichnevi", "/Room/Mishka", {5.5f, -0.5f}}, {"sini", "/Room/Trusi1", {5.0f, -0.5f}},
    {"krasni", "/Room/Galstuk", {-1.0f, 3.6f}},    {"goluboy", "/Room/Krug", {6.0f, 3.0f}},
};
const float kMoments[] = {0.05f, 0.25f, 0.45f};

struct Case {
    Piece piece;
    float moment;
};
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Piece& p : kPieces)
        for (float t : kMoments) out.push_back({p, t});
    return out;
}

struct PieceInFlight : test::RoomTest, ::testing::WithParamInterface<Case> {
    void SetUp() override {
        RoomTest::SetUp();
        rt->scenes().load(GetParam().piece.room);
        run(1.0f);
        ASSERT_EQ(Scenes::activeName(), GetParam().piece.room);
    }
    static int order(Node& o) {
        auto* sr = o.get<SpriteView>();
        return sr ? sr->drawOrder : 0;
    }
    // Where a finger touches it: the centre of its first collider that takes presses now.
    static Vec2 touchPoint(Node& o) {
        for (BodyShape* c : o.getAll<BodyShape>())
            if (c->enabled()) return Camera::main()->worldToScreen(c->worldCenter());
        return Camera::main()->worldToScreen(o.transform().position());
    }
    void sendScreen(InputEvent::Kind k, Vec2 at) {
        rt->input().queue({k, 0, at});
        frame();
    }
};

TEST_P(PieceInFlight, CaughtAndHeldStaysUnderTheFingerLifted) {
    const Piece& piece = GetParam().piece;
    Node* o = Objects::find(piece.path);
    ASSERT_NE(o, nullptr) << piece.path;
    const Vec3 home = o->transform().position();
    const int rest = order(*o);

    drag(home.xy(), piece.letGo);
    run(GetParam().moment);
    ASSERT_GT(std::hypot(o->transform().position().x - home.x, o->transform().position().y - home.y), 0.05f)
        << "still on its way home";

    // Caught where it is, moved a little and held still for a second.
    const Vec2 at = touchPoint(*o);
    sendScreen(InputEvent::Kind::Press, at);
    sendScreen(InputEvent::Kind::Move, at + Vec2{0, 20});
    ASSERT_EQ(rt->pointer().dragObject(), o) << "caught";
    const Vec3 held = o->transform().position();
    run(1.0f);
    const Vec3 after = o->transform().position();
    EXPECT_NEAR(after.x, held.x, 0.02f) << "stays under the finger";
    EXPECT_NEAR(after.y, held.y, 0.02f) << "stays under the finger";
    EXPECT_EQ(order(*o), rest + 100) << "keeps its lift while held";

    sendScreen(InputEvent::Kind::Release, at + Vec2{0, 20});
    run(1.5f);
    // Home is where it flies from a catch (the blue room's underpants make the catch their home).
    EXPECT_FALSE(Tween::busy(o)) << "at rest";
    EXPECT_EQ(order(*o), rest) << "lowered at home";
}

INSTANTIATE_TEST_SUITE_P(Rooms, PieceInFlight, ::testing::ValuesIn(cases()), [](const auto& i) {
    std::string n = std::string(i.param.piece.room) + "_" + (i.param.piece.path + 6) + "_" +
                    std::to_string(static_cast<int>(std::lround(i.param.moment * 100))) + "cs";
    return n;
});

}  // namespace

namespace {

// The pieces that nothing keeps (no place takes them), let go at a grid of points over the whole
// view at every screen shape: each comes to rest at home, where a press picks it up again.
struct HomeCase {
    const char* room;
    const char* path;
    test::ScreenShape shape;
};
std::vector<HomeCase> homeCases() {
    std::vector<HomeCase> out;
    for (auto [room, path] : {std::pair{"zeleni", "/Room/Chaynik"}, std::pair{"zeleni", "/Room/Solonka"},
                              std::pair{"zeleni", "/Room/Lojka"}, std::pair{"oranjevi", "/Room/Leyka"},
                              std::pair{"oranjevi", "/Room/Stakan"}})
        for (const test::ScreenShape& s : test::screenShapes()) out.push_back({room, path, s});
    return out;
}

struct PieceLetGoAnywhere : ::testing::TestWithParam<HomeCase> {
    test::GameRuntime rt;
    void send(InputEvent::Kind k, Vec2 at) {
        rt->input().queue({k, 0, at});
        rt.frames(1);
    }
    static Vec2 touchPoint(Node& o) {
        for (BodyShape* c : o.getAll<BodyShape>())
            if (c->enabled()) return Camera::main()->worldToScreen(c->worldCenter());
        return Camera::main()->worldToScreen(o.transform().position());
    }
};

TEST_P(PieceLetGoAnywhere, ComesHomeWhereAPressPicksItUp) {
    const HomeCase& c = GetParam();
    rt->setScreenSize(c.shape.w, c.shape.h);
    ASSERT_TRUE(rt->scenes().loadNow(c.room)) << rt->scenes().lastError();
    rt.run(0.5f);
    Node* o = Objects::find(c.path);
    ASSERT_NE(o, nullptr);
    const Vec3 home = o->transform().position();
    for (float fx : {0.01f, 0.3f, 0.7f, 0.99f})
        for (float fy : {0.01f, 0.5f, 0.99f}) {
            const Vec2 to{c.shape.w * fx, c.shape.h * fy};
            const Vec2 from = touchPoint(*o);
            send(InputEvent::Kind::Press, from);
            send(InputEvent::Kind::Move, from + Vec2{0, 20});
            ASSERT_EQ(rt->pointer().dragObject(), o) << c.path << " at home is not picked up by a press there";
            for (int i = 1; i <= 6; ++i) send(InputEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / 6));
            send(InputEvent::Kind::Release, to);
            rt.run(1.2f);
            const Vec3 p = o->transform().position();
            EXPECT_NEAR(p.x, home.x, 1e-3f) << c.path << " let go at " << to.x << "," << to.y;
            EXPECT_NEAR(p.y, home.y, 1e-3f) << c.path << " let go at " << to.x << "," << to.y;
            EXPECT_NEAR(o->transform().rotationZ(), 0, 0.5f) << c.path << " upright at home";
            if (::testing::Test::HasFailure()) return;
        }
}

INSTANTIATE_TEST_SUITE_P(Rooms, PieceLetGoAnywhere, ::testing::ValuesIn(homeCases()), [](const auto& i) {
    return std::string(i.param.room) + "_" + (i.param.path + 6) + "_" + i.param.shape.name;
});

}  // namespace
