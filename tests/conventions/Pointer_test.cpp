#include "conventions/Pointer.h"

#include <gtest/gtest.h>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

enum class Mode { Centre, Grip };

// One table for both ways of following: the object's start, the pointer at the drag start,
// where the object is put then, and where it is after the pointer moved on.
struct FollowCase {
    const char* name;
    Mode mode;
    Vec3 object;
    Vec3 pressAt;
    Vec3 atStart;
    Vec3 movedTo;
    Vec3 afterMove;
};

const FollowCase kFollow[] = {
    {"centre snaps onto the pointer",
     Mode::Centre,
     {2, 1, 0},
     {2.5f, 1.5f, 0},
     {2.5f, 1.5f, 0},
     {-3, 4, 0},
     {-3, 4, 0}},
    {"centre drops the object's depth", Mode::Centre, {0, 0, -2}, {1, 1, 0}, {1, 1, 0}, {2, 2, 0}, {2, 2, 0}},
    {"grip keeps where it was held", Mode::Grip, {2, 1, 0}, {2.5f, 1.5f, 0}, {2, 1, 0}, {-3, 4, 0}, {-3.5f, 3.5f, 0}},
    {"grip keeps the object's depth", Mode::Grip, {-1, -1, -3}, {-1, -2, 0}, {-1, -1, -3}, {4, 0, 0}, {4, 1, -3}},
    {"grip of a press on the centre", Mode::Grip, {5, -4, 1}, {5, -4, 0}, {5, -4, 1}, {0, 0, 0}, {0, 0, 1}},
};

class FollowTable : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowTable, StartAndDrag) {
    const FollowCase& c = GetParam();
    Vec3 offset{};
    Vec3 start, moved;
    if (c.mode == Mode::Centre) {
        start = centreOnPointer(c.pressAt);
        moved = centreOnPointer(c.movedTo);
    } else {
        offset = gripOffset(c.object, c.pressAt);
        start = keepGrip(c.pressAt, offset);
        moved = keepGrip(c.movedTo, offset);
    }
    EXPECT_EQ(start, c.atStart);
    EXPECT_EQ(moved, c.afterMove);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FollowTable, ::testing::ValuesIn(kFollow), test::CaseName());

struct PointerWorld : test::RoomTest {};

TEST_F(PointerWorld, ThroughThePressingCameraAtDepthZero) {
    // A second camera looking elsewhere: the press seen through it lands in its part of the world.
    Node* far = make("Far", {100, 50, -10});
    Camera* cam = far->add<Camera>();
    PointerEvent e;
    e.position = {1000, 300};  // 200 px right of and 200 px below the centre of a 1600 x 1000 screen
    e.pressCamera = cam;
    test::expectNear(pointerToWorld(e), {102, 48, 0}, 1e-3f);
    e.pressCamera = nullptr;  // no pressing camera: the main one
    test::expectNear(pointerToWorld(e), {2, -2, 0}, 1e-3f);
}

}  // namespace
