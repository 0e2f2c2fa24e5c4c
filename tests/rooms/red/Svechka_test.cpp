/*
 * Taps a candle twice from several starting states, checking that flame, glow and flicker each
 * flip and then return to how they began.
 */
#include "rooms/red/Svechka.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct CandleCase {
    const char* name;
    bool flame, shadow, flicker;  // how the scene starts them
};

// The mixed case tells flipping each switch from setting them all to one shared state: on, off, on
// must become off, on, off and then on, off, on again.
const CandleCase kCandle[] = {
    {"lit", true, true, true},
    {"out", false, false, false},
    {"mixed start keeps its mix", true, false, true},
};

class CandleTaps : public test::RoomTest, public ::testing::WithParamInterface<CandleCase> {};

TEST_P(CandleTaps, OneTapFlipsEachSwitchAndTwoBringBackTheStartingLook) {
    const CandleCase& c = GetParam();
    Node* candle = make("Candle");
    auto* anim = candle->add<Animator>();
    anim->controller = controller("red/svechka");
    Node* flame = make("Ogon", {}, candle);
    Node* glow = make("Svet", {}, candle);
    auto* f = sprite(flame, "red/ogon", 3);
    auto* g = sprite(glow, "red/svet", 1);
    // The starting states are set before the first frame, as a loaded scene would have them.
    f->setEnabled(c.flame);
    g->setEnabled(c.shadow);
    anim->setEnabled(c.flicker);
    auto* s = candle->add<Svechka>();
    s->ogon = f;
    s->ten = g;
    frame();

    s->NajaliSvechku();
    EXPECT_EQ(f->enabled(), !c.flame);
    EXPECT_EQ(g->enabled(), !c.shadow);
    EXPECT_EQ(anim->enabled(), !c.flicker);
    run(0.3f);
    s->NajaliSvechku();
    EXPECT_EQ(f->enabled(), c.flame);
    EXPECT_EQ(g->enabled(), c.shadow);
    EXPECT_EQ(anim->enabled(), c.flicker);
}

INSTANTIATE_TEST_SUITE_P(Rooms, CandleTaps, ::testing::ValuesIn(kCandle), test::CaseName());

}  // namespace
