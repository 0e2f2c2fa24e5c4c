/*
 * Checks how three lamps share one darkness value and one mouse. A lamp switched off adds 0.2 to
 * the alpha and one switched on takes 0.2 away; at 0.6 the mouse comes down, and it goes up again
 * once the alpha is under 0.1, so in between it stays where it is. The sums are done in single
 * precision, where rounding could miss the upper mark, so the table, the exact check and the
 * search over tap orders guard it.
 */
#include "rooms/blue/sini_lampa.h"

#include <set>
#include <utility>

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"
#include "rooms/blue/sini_mish.h"

using namespace raduga;

namespace {

// Three lamps over one darkness (alpha 0 at the start) and the mouse that hangs above.
struct Lamps : test::RoomTest {
    SpriteView* darkness = nullptr;
    sini_mish* mouse = nullptr;
    std::vector<sini_lampa*> lamps;
    void SetUp() override {
        RoomTest::SetUp();
        darkness = sprite(make("Temnota"), "", 200);
        darkness->color = {0.05f, 0.07f, 0.2f, 0};
        Node* m = make("Mish", {0, 4, 0});
        sound(m, "sfx/whoosh");
        mouse = m->add<sini_mish>();
        mouse->finY = 1;
        // Both ways use the same clip, so the one length read from mishVniz times the trip up as
        // well.
        mouse->mishVniz = rt->assets().get<SoundClip>("sfx/whoosh");
        mouse->mishVverx = rt->assets().get<SoundClip>("sfx/whoosh");
        for (int i = 0; i < 3; ++i) {
            Node* l = make("Lampa" + std::to_string(i));
            auto* lamp = l->add<sini_lampa>();
            lamp->temnotaSR = darkness;
            lamp->svetLampi = make("Svet", {}, l);
            lamp->lampaOn = sound(make("On", {}, l), "sfx/tap");
            lamp->lampaOff = sound(make("Off", {}, l), "sfx/tap");
            lamp->smish = mouse;
            lamps.push_back(lamp);
        }
        frame();
    }
};

struct DarkCase {
    const char* name;
    std::vector<int> taps;        // which lamp each tap switches
    std::vector<float> alphas;    // the darkness after each tap, as single-precision sums
    std::vector<bool> mouseDown;  // spustilsya after each tap
};

// Written as the same chain of float steps the lamps make, as the way back does not retrace the
// way up: b2 is one float step above a2, and b0 ends near 3e-8, not at 0.
constexpr float a1 = 0.0f + 0.2f, a2 = a1 + 0.2f, a3 = a2 + 0.2f;
constexpr float b2 = a3 - 0.2f, b1 = b2 - 0.2f, b0 = b1 - 0.2f;

const DarkCase kDark[] = {
    {"three off bring the mouse down, three on send it up",
     {0, 1, 2, 0, 1, 2},
     {a1, a2, a3, b2, b1, b0},
     {false, false, true, true, true, false}},
    {"one lamp back and forth never reaches it",
     {0, 0, 0, 0, 0, 0},
     {a1, a1 - 0.2f, a1 - 0.2f + 0.2f, 0, 0.2f, 0},
     {false, false, false, false, false, false}},
    {"two off and one on stays up", {0, 1, 1}, {a1, a2, a2 - 0.2f}, {false, false, false}},
    {"the mouse waits for the room to be light, not for one lamp",
     {0, 1, 2, 2, 2},
     {a1, a2, a3, b2, b2 + 0.2f},
     {false, false, true, true, true}},
};

class Darkness : public Lamps, public ::testing::WithParamInterface<DarkCase> {};

TEST_P(Darkness, AddsUpInSinglePrecision) {
    const DarkCase& c = GetParam();
    for (std::size_t i = 0; i < c.taps.size(); ++i) {
        lamps[static_cast<std::size_t>(c.taps[i])]->NajaliNaLampu();
        // Checked before a frame has run: both the alpha and spustilsya change within the call,
        // while the mouse's trip takes its time.
        EXPECT_NEAR(darkness->color.a, c.alphas[i], 1e-6f) << "tap " << i;
        EXPECT_EQ(mouse->spustilsya, c.mouseDown[i]) << "tap " << i;
        run(0.1f);
    }
    EXPECT_FLOAT_EQ(darkness->color.r, 0.05f) << "only the alpha changes";
    EXPECT_FLOAT_EQ(darkness->color.b, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Blue, Darkness, ::testing::ValuesIn(kDark), test::CaseName());

TEST(BlueLamp, TheThirdStepLandsOnTheThresholdExactly) {
    float a = 0;
    for (int i = 0; i < 3; ++i) a = sini_lampa::nextDarkness(a, false);
    EXPECT_EQ(a, 0.6f);
    for (int i = 0; i < 3; ++i) a = sini_lampa::nextDarkness(a, true);
    EXPECT_LT(a, 0.1f);
}

// Every order of switching three lamps, to twelve taps deep: the single-precision sums come back
// to the same few values, so all three off is always exactly 0.6 and all three on always below 0.1.
TEST(BlueLamp, AnyOrderOfSwitchingKeepsBothThresholds) {
    // A state is a mask of the lamps that are off (bit set) and the alpha reached; frontier holds
    // the states first found in the last round.
    std::set<std::pair<int, float>> seen{{0, 0.f}}, frontier = seen;
    int allOff = 0, allOn = 0;
    for (int depth = 0; depth < 12; ++depth) {
        std::set<std::pair<int, float>> next;
        for (auto [off, alpha] : frontier)
            for (int lamp = 0; lamp < 3; ++lamp) {
                const int now = off ^ (1 << lamp);
                // With lamps 0 and 1 off the mask is 3; switching lamp 2 gives 3 ^ 4 = 7, its bit
                // is set, so false is passed and 0.2 is added.
                const float a = sini_lampa::nextDarkness(alpha, (now & (1 << lamp)) == 0);
                if (now == 7) {
                    ++allOff;
                    EXPECT_EQ(a, 0.6f);
                }
                if (now == 0) {
                    ++allOn;
                    EXPECT_LT(a, 0.1f);
                }
                // Going on from new states alone covers all 3^12 = 531441 orders without walking
                // them, since equal states have equal futures.
                if (seen.insert({now, a}).second) next.insert({now, a});
            }
        frontier = next;
    }
    EXPECT_GT(allOff, 0);
    EXPECT_GT(allOn, 0);
    // Eight masks with two sums apiece would make 16; a drifting sum would keep adding states.
    EXPECT_LE(seen.size(), 16u) << "the sums do not drift";
}

TEST_F(Lamps, ALampShowsItsLightAndClicksEachWay) {
    Node* light = lamps[0]->svetLampi.get();
    lamps[0]->NajaliNaLampu();
    EXPECT_FALSE(light->liveSelf());
    EXPECT_EQ(count("play", "/Lampa0/Off"), 1);
    EXPECT_EQ(count("play", "/Lampa0/On"), 0);
    lamps[0]->NajaliNaLampu();
    EXPECT_TRUE(light->liveSelf());
    EXPECT_EQ(count("play", "/Lampa0/On"), 1);
}

TEST_F(Lamps, TheMouseComesDownAndUpInTheLengthOfItsSounds) {
    const float len = mouse->mishVniz->length;
    for (sini_lampa* l : lamps) l->NajaliNaLampu();
    run(len / 2);
    const float halfway = mouse->transform().localPosition().y;
    // The bounds shut out just the two ends, 4 and 1, so how the speed changes on the way is left
    // open.
    EXPECT_GT(halfway, 1.1f);
    EXPECT_LT(halfway, 3.9f);
    run(len / 2 + 0.05f);
    EXPECT_NEAR(mouse->transform().localPosition().y, 1, 1e-4f);
    for (sini_lampa* l : lamps) l->NajaliNaLampu();
    run(len + 0.05f);
    EXPECT_NEAR(mouse->transform().localPosition().y, 4, 1e-4f);
    EXPECT_EQ(count("play", "/Mish"), 2);
}

// Lit again while it is still coming down: it turns back at once, and the trip down does not
// pull it away again once it is home.
TEST_F(Lamps, CalledUpOnItsWayDownItGoesStraightHome) {
    const float len = mouse->mishVniz->length;
    for (sini_lampa* l : lamps) l->NajaliNaLampu();
    run(len / 3);
    for (sini_lampa* l : lamps) l->NajaliNaLampu();
    EXPECT_FALSE(mouse->spustilsya);
    run(len + 0.1f);
    EXPECT_NEAR(mouse->transform().localPosition().y, 4, 1e-4f);
    // Two lengths have passed since it turned back, more than the two thirds of a length the trip
    // down had left.
    run(len);
    EXPECT_NEAR(mouse->transform().localPosition().y, 4, 1e-4f);
}

}  // namespace
