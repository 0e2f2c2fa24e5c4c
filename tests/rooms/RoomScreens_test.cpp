// Room furniture that must stay apart on screen, at every screen shape: a corner button never
// covers a picture of the room, and a glow is drawn behind the window it stands by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

// Two scene paths whose pictures must not overlap in the given room. The path in b must start with
// "/Room/", because the case name skips its first six characters.
struct Apart {
    const char* room;
    const char* a;
    const char* b;
};
const Apart kApart[] = {
    {"oranjevi", "/Obnovit", "/Room/Okno"},
};

struct Box {
    Vec2 lo, hi;
    // The comparisons are strict, so boxes that only share an edge do not overlap: x from 0 to 2
    // and from 2 to 4 are apart.
    bool overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

// Takes the four picture corners relative to the pivot into world space and encloses them in an
// upright box. For a 2 x 1 picture with a centred pivot, the local corners are at ±1 and ±0.5. For
// a turned picture the box is larger than the picture itself.
Box drawn(const SpriteView& sr) {
    const Transform& t = sr.node()->transform();
    const Vec2 size = sr.drawSize(), pivot = sr.sprite ? sr.sprite->pivot : Vec2{0.5f, 0.5f};
    // Starts inside out, so the first corner replaces both limits.
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        Vec3 w = t.localToWorld(Vec3(Vec2{(c.x - pivot.x) * size.x, (c.y - pivot.y) * size.y}));
        b.lo = {std::min(b.lo.x, w.x), std::min(b.lo.y, w.y)};
        b.hi = {std::max(b.hi.x, w.x), std::max(b.hi.y, w.y)};
    }
    return b;
}

// Pairs each entry of kApart with each screen shape, so a new entry is tested on them all.
std::vector<std::tuple<Apart, test::ScreenShape>> cases() {
    std::vector<std::tuple<Apart, test::ScreenShape>> out;
    for (const Apart& a : kApart)
        for (const test::ScreenShape& s : test::screenShapes()) out.emplace_back(a, s);
    return out;
}

class RoomScreens : public ::testing::TestWithParam<std::tuple<Apart, test::ScreenShape>> {};

TEST_P(RoomScreens, DrawnApart) {
    const auto& [apart, shape] = GetParam();
    test::GameRuntime rt;
    rt->setScreenSize(shape.w, shape.h);
    ASSERT_TRUE(rt->scenes().loadNow(apart.room)) << rt->scenes().lastError();
    rt.run(0.5f);
    Node* a = Objects::find(apart.a);
    Node* b = Objects::find(apart.b);
    ASSERT_TRUE(a && b && a->get<SpriteView>() && b->get<SpriteView>());
    EXPECT_FALSE(drawn(*a->get<SpriteView>()).overlaps(drawn(*b->get<SpriteView>()))) << apart.a << " over " << apart.b;
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomScreens, ::testing::ValuesIn(cases()), [](const auto& i) {
    // Joins room, object and shape, as in "oranjevi_Okno_" plus the shape's name; names must be
    // unique within the suite.
    std::string n =
        std::string(std::get<0>(i.param).room) + "_" + (std::get<0>(i.param).b + 6) + "_" + std::get<1>(i.param).name;
    return n;
});

// The candle's glow lies on the wall behind the window and its shutters, not over them.
TEST(RoomScreensRed, TheCandleGlowIsBehindTheWindow) {
    test::GameRuntime rt;
    ASSERT_TRUE(rt->scenes().loadNow("krasni")) << rt->scenes().lastError();
    // A lower drawOrder is drawn earlier, so the glow's must be strictly below that of both window
    // parts.
    const int glow = Objects::find("/Room/Svechka/Svet")->get<SpriteView>()->drawOrder;
    for (const char* part : {"/Room/Okno", "/Room/Okno/Stavni"})
        EXPECT_LT(glow, Objects::find(part)->get<SpriteView>()->drawOrder) << part;
}

}  // namespace
