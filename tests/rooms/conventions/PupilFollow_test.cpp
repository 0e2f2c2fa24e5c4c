#include "rooms/conventions/PupilFollow.h"

#include <gtest/gtest.h>

#include "rooms/CaseName.h"
#include "support/TestRuntime.h"

using namespace raduga;
using namespace raduga::rooms;

namespace {

struct PupilCase {
    const char* name;
    Vec3 start, target;
    float factor, limit;
    Vec3 expected;
};

// The offset is scaled, then shortened to the limit only when it is longer (all three axes count).
const PupilCase kPupils[] = {
    {"inside the limit", {0, 0, 0}, {1, 0, 0}, 0.1f, 0.5f, {0.1f, 0, 0}},
    {"clamped to the limit", {0, 0, 0}, {30, 40, 0}, 0.1f, 0.5f, {0.3f, 0.4f, 0}},
    {"exactly at the limit stays", {0, 0, 0}, {3, 4, 0}, 0.1f, 0.5f, {0.3f, 0.4f, 0}},
    {"depth counts in the length", {1, 1, 0}, {1, 1, 10}, 1.f, 2.f, {0, 0, 2}},
    {"from the pupil's own start", {2, 2, 0}, {2, -8, 0}, 0.5f, 1.f, {0, -1, 0}},
    {"target on the start", {2, 2, 0}, {2, 2, 0}, 0.5f, 1.f, {0, 0, 0}},
    {"zero limit pins the pupil", {0, 0, 0}, {5, 5, 0}, 1.f, 0.f, {0, 0, 0}},
};

class PupilTable : public ::testing::TestWithParam<PupilCase> {};

TEST_P(PupilTable, Offset) {
    const PupilCase& c = GetParam();
    Vec3 d = pupilOffset(c.start, c.target, c.factor, c.limit);
    EXPECT_NEAR(d.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(d.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(d.z, c.expected.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PupilTable, ::testing::ValuesIn(kPupils), test::CaseName());

TEST(PupilFollower, EachPupilFromItsOwnStartAndNeverDrifts) {
    test::TestRuntime rt;
    Node* head = Objects::create("Head");
    head->transform().setPosition({10, 0, 0});
    Node* left = Objects::create("Left", head);
    Node* right = Objects::create("Right", head);
    left->transform().setLocalPosition({-1, 0, 0});
    right->transform().setLocalPosition({1, 0, 0});

    PupilFollower world;
    world.record({left, right}, Space::World);
    // Watched object far above the head: both pupils go up by the limit and lean inwards a little,
    // each from its own start; following again does not add up.
    for (int i = 0; i < 3; ++i) world.follow({10, 100, 0}, 0.2f, 0.25f);
    EXPECT_NEAR(left->transform().position().x, 9.0025f, 1e-4f);
    EXPECT_NEAR(left->transform().position().y, 0.25f, 1e-4f);
    EXPECT_NEAR(right->transform().position().x, 10.9975f, 1e-4f);
    EXPECT_NEAR(right->transform().position().y, 0.25f, 1e-4f);

    PupilFollower local;
    local.record({left, right}, Space::Local);  // local starts are the current local positions
    Vec3 l0 = left->transform().localPosition();
    local.follow(l0 + Vec3{0.5f, 0, 0}, 0.2f, 1.f);
    EXPECT_NEAR(left->transform().localPosition().x, l0.x + 0.1f, 1e-5f);

    Objects::destroyNow(right);
    local.follow({0, 0, 0}, 0.2f, 1.f);  // a pupil that is gone is skipped
    EXPECT_EQ(local.size(), 2u);
}

}  // namespace
