/*
 * Checks a gate that lets a tap through only while its flag is clear, and sets the flag as it does
 * so. Gated counts the accepted taps and has its flag cleared by a delayed call. The table test
 * plays taps at given game times against it, and the last test calls passGate directly.
 */
#include "conventions/TapGate.h"

#include <gtest/gtest.h>

#include "rooms/CaseName.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// A gated object whose flag is cleared by MojnoNajat after a fixed delay.
class Gated : public Script {
public:
    float delay = 1;
    bool ujeNajali = false;
    int reactions = 0;
    void NajaliTest() {
        if (!passGate(ujeNajali)) return;
        ++reactions;
        // The delayed call goes by name, and reflect registers the method under this same string.
        callLater("MojnoNajat", delay);
    }
    void MojnoNajat() { ujeNajali = false; }
    static void reflect(TypeBuilder<Gated>& t) {
        t.field("ujeNajali", &Gated::ujeNajali);
        t.method("NajaliTest", &Gated::NajaliTest).method("MojnoNajat", &Gated::MojnoNajat);
    }
};

struct GateCase {
    const char* name;
    float delay;
    std::vector<float> taps;  // game seconds
    int reactions;
};

const GateCase kGate[] = {
    {"one tap", 1.f, {0.f}, 1},
    {"taps during the reaction are dropped", 1.f, {0.f, 0.2f, 0.5f, 0.9f}, 1},
    {"a tap after the flag cleared is accepted", 1.f, {0.f, 0.5f, 1.1f}, 2},
    {"dropped taps are not queued", 1.f, {0.f, 0.9f, 2.5f}, 2},
    {"back to back reactions", 0.5f, {0.f, 0.6f, 1.2f, 1.8f}, 4},
};

class GateTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateTable, Reactions) {
    const GateCase& c = GetParam();
    test::TestRuntime rt;
    Registry::instance().add<Gated>("Gated");
    Gated* g = Objects::create("G")->add<Gated>();
    g->delay = c.delay;
    for (float t : c.taps) {
        // Tap times are absolute but run takes a duration, so the taps must be in ascending order.
        // Taps at 0, 0.5 and 1.1 run about 0, 0.5 and 0.6 seconds.
        rt.run(t - static_cast<float>(rt->time()));
        g->NajaliTest();
    }
    rt.run(0.1f);
    EXPECT_EQ(g->reactions, c.reactions);
}

INSTANTIATE_TEST_SUITE_P(Rooms, GateTable, ::testing::ValuesIn(kGate), test::CaseName());

TEST(TapGate, PassGateSetsTheFlagOnce) {
    bool flag = false;
    EXPECT_TRUE(passGate(flag));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(passGate(flag));
    EXPECT_TRUE(flag);
}

}  // namespace
