/*
 * Checks the parrot's tap gate and its two calls. Taps are made by calling the handler directly at
 * chosen game times, and the traced "on" triggers and sound plays are then compared with the
 * expected times.
 */
#include "rooms/red/krasni_popugay.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct ParrotCase {
    const char* name;
    std::vector<float> taps;    // game seconds of each tap
    std::vector<float> dances;  // when "on" fired
};

// The gate clears in the frame that reaches 6 s, after that frame's taps: "6 s or more" is
// honoured within one frame.
const ParrotCase kParrot[] = {
    {"one tap", {0}, {0}},
    {"taps within 6 s are dropped", {0, 1, 3, 5.9f}, {0}},
    {"a tap after 6 s dances again", {0, 6.05f}, {0, 6.05f}},
    {"dropped taps are not queued", {0, 5.5f, 7, 12.5f}, {0, 7}},
    {"three dances", {0, 6.1f, 12.2f}, {0, 6.1f, 12.2f}},
};

class ParrotGate : public test::RoomTest, public ::testing::WithParamInterface<ParrotCase> {};

// A dropped tap must not restart the gate, but an accepted one does: with taps at 0, 5.5, 7 and
// 12.5 s, the last is only 5.5 s after the dance at 7 s and is dropped.
TEST_P(ParrotGate, DancesOnlyWhenTheGateIsOpen) {
    const ParrotCase& c = GetParam();
    Node* p = make("Parrot");
    p->add<Animator>();
    sound(p, "sfx/parrot");
    auto* parrot = p->add<krasni_popugay>();
    frame();
    const float t0 = now();
    for (float t : c.taps) {
        // Waits up to an absolute time, so frame rounding does not add up from tap to tap.
        run(t0 + t - now());
        parrot->NajaliPopgaya();
    }
    run(0.1f);
    std::vector<float> got = times("trigger", "/Parrot", "on");
    ASSERT_EQ(got.size(), c.dances.size());
    // The tolerance is 0.025 s, one and a half sixtieths of a second.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i] - t0, c.dances[i], 1.5f / 60) << i;
}

INSTANTIATE_TEST_SUITE_P(Red, ParrotGate, ::testing::ValuesIn(kParrot), test::CaseName());

struct ParrotTest : test::RoomTest {};

TEST_F(ParrotTest, CallsTwiceThreeSecondsApart) {
    Node* p = make("Parrot");
    p->add<Animator>();
    sound(p, "sfx/parrot");
    auto* parrot = p->add<krasni_popugay>();
    frame();
    const float t0 = now();
    parrot->NajaliPopgaya();
    // Runs past 6 s, where a third call at the same spacing would show up.
    run(7);
    std::vector<float> plays = times("play", "/Parrot");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NEAR(plays[0] - t0, 0, 1e-3f);
    EXPECT_NEAR(plays[1] - t0, 3, 1.5f / 60);
}

}  // namespace
