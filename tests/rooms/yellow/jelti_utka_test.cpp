/*
 * Taps the duck and follows two results: the recorded squeaks and the node's scale. One test
 * samples a single squeeze at its deepest point and after its end; the table sends taps at set
 * times from t0 and counts those accepted.
 */
#include "rooms/yellow/jelti_utka.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct DuckTest : test::RoomTest {
    Node* d = nullptr;
    jelti_utka* duck = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        d = make("Duck");
        sound(d, "sfx/yellow/squeak");
        duck = d->add<jelti_utka>();
        frame();
    }
};

TEST_F(DuckTest, SqueezesToEightTenthsAndSpringsBackInPointFourSeconds) {
    duck->NajaliUtku();
    EXPECT_EQ(count("play", "/Duck"), 1);
    run(0.2f);
    // The tolerance is loose because 0.2 s is the turning point and a frame may land slightly to
    // either side of it.
    EXPECT_NEAR(d->transform().localScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(d->transform().localScale().y, 0.8f, 0.02f);
    run(0.25f);
    test::expectNear(d->transform().localScale(), {1, 1, 1}, 1e-3f, "back to full size");
}

struct DuckCase {
    const char* name;
    std::vector<float> taps;
    int squeaks;
};

// In the last row 0 squeaks, 0.45 squeaks and holds until 0.85, and 0.9 is the third; the taps
// between are dropped.
const DuckCase kDuck[] = {
    {"a tap while she squeezes is dropped", {0, 0.1f, 0.3f}, 1},
    {"the next tap after 0.4 s is taken", {0, 0.3f, 0.45f}, 2},
    {"fast taps squeak once per squeeze", {0, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.7f, 0.9f}, 3},
};

class DuckGate : public DuckTest, public ::testing::WithParamInterface<DuckCase> {};

TEST_P(DuckGate, TakesTheNextTapWhenTheSqueezeEnds) {
    const DuckCase& c = GetParam();
    const float t0 = now();
    for (float t : c.taps) {
        run(t0 + t - now());
        duck->NajaliUtku();
    }
    // Longer than one 0.4 s squeeze, so even one begun by the last tap has finished.
    run(0.5f);
    EXPECT_EQ(count("play", "/Duck"), c.squeaks);
    test::expectNear(d->transform().localScale(), {1, 1, 1}, 1e-3f, "she ends at full size");
}

INSTANTIATE_TEST_SUITE_P(Yellow, DuckGate, ::testing::ValuesIn(kDuck), test::CaseName());

}  // namespace
