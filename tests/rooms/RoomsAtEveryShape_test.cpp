// The colour rooms on every screen shape: whatever a child taps or drags lies
// whole inside the view, and the ways out (back key, home, refresh) lead where they should.
#include <sstream>

#include "frame/RoomBounds.h"
#include "platform/scenario/ScenarioRunner.h"
#include "platform/scene/SceneManager.h"
#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "support/Shapes.h"

using namespace raduga;

namespace {

const char* const kRooms[] = {"goluboy", "sini", "seri", "beli", "rozovi", "cherni"};

struct RoomAtShape {
    const char* room;
    test::ScreenShape shape;
    std::string name;
};

// Pairs every room with every screen shape and puts both into the case's name, so a failure tells
// which pair broke.
std::vector<RoomAtShape> roomsAtShapes() {
    std::vector<RoomAtShape> out;
    for (const char* r : kRooms)
        for (const test::ScreenShape& s : test::screenShapes()) out.push_back({r, s, std::string(r) + " " + s.name});
    return out;
}

class ReachableAt : public test::RoomTest, public ::testing::WithParamInterface<RoomAtShape> {};

TEST_P(ReachableAt, EverythingTappableOrDraggableIsWhollyInView) {
    const RoomAtShape& c = GetParam();
    // The size is set before the load so that the room starts out on the screen under test. The
    // half second that follows gives the load and the scripts time before anything is measured.
    rt->setScreenSize(c.shape.w, c.shape.h);
    rt->scenes().load(c.room);
    run(0.5f);
    const ViewRect view = ViewRect::ofMainCamera();
    int checked = 0;
    rt->world().forEach([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        // An object that reacts to touch but has no collider is passed over, since it has no
        // outline to measure.
        const bool touchable =
            o.get<EventTrigger>() || o.get<Button>() || o.get<IBeginDragHandler>() || o.get<IPointerClickHandler>();
        Collider2D* col = o.get<Collider2D>();
        if (!touchable || !col) return;
        ++checked;
        std::vector<Vec2> corners = col->localOutline();
        // For a circle the first outline point is taken as the centre and the square around it is
        // tested: centre (1, 0) with radius 0.5 gives corners from (0.5, -0.5) to (1.5, 0.5).
        if (auto* circle = dynamic_cast<CircleCollider2D*>(col)) {
            const Vec2 m = corners.at(0);
            const float r = circle->radius;
            corners = {{m.x - r, m.y - r}, {m.x + r, m.y - r}, {m.x - r, m.y + r}, {m.x + r, m.y + r}};
        }
        for (Vec2 corner : corners) {
            // Going through the transform makes the object's scale and rotation count. With the
            // view centred on 0 and half.x = 8, a corner passes from -8.001 to 8.001.
            const Vec3 w = o.transform().transformPoint({corner.x, corner.y, 0});
            EXPECT_LE(std::abs(w.x - view.centre.x), view.half.x + 1e-3f) << o.name() << " at " << c.name;
            EXPECT_LE(std::abs(w.y - view.centre.y), view.half.y + 1e-3f) << o.name() << " at " << c.name;
        }
    });
    // Without a minimum, a room in which nothing touchable was found would pass with no check
    // made.
    EXPECT_GT(checked, 5);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ReachableAt, ::testing::ValuesIn(roomsAtShapes()), test::CaseName());

struct WayOut {
    const char* room;
    const char* line;   // one scenario line
    const char* scene;  // where it leads; empty: the room itself
    std::string name;
};

std::vector<WayOut> waysOut() {
    std::vector<WayOut> out;
    for (const char* r : kRooms) {
        out.push_back({r, "key back", "Domiki", std::string(r) + " back key to the colour houses"});
        out.push_back({r, "tap /HomeButton", "Main", std::string(r) + " home button to the main menu"});
        out.push_back({r, "tap /Obnovit", r, std::string(r) + " refresh button to the room anew"});
    }
    return out;
}

class WaysOut : public test::RoomTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, LeadThroughTheFade) {
    const WayOut& c = GetParam();
    rt->scenes().load(c.room);
    frame();
    ScenarioRunner runner(*rt);
    std::istringstream in(std::string("wait 1\n") + c.line + "\nwait 3\n");
    ASSERT_TRUE(runner.run(in, c.name)) << runner.error();
    std::vector<std::string> scenes;
    for (const auto& e : events)
        if (e.value("ev", "") == "scene") scenes.push_back(e.value("name", ""));
    // One event for the room and one for where the line led. On refresh both carry the same name,
    // so the count is what shows that the room was loaded again.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1], c.scene);
    EXPECT_EQ(Scenes::activeName(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WaysOut, ::testing::ValuesIn(waysOut()), test::CaseName());

}  // namespace
