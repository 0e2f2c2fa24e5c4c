/*
 * Checks that a tapped instrument starts its tune together with a gnome and a hamster animation,
 * and that both instruments stay locked until the tune ends. The fixture reads the tune lengths
 * from the loaded clips, so the timing follows the assets. One parameterised test runs the
 * sequence from either instrument and finishes by tapping the other.
 */
#include "rooms/grey/Seri_gnomik.h"

#include "rooms/CaseName.h"
#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct Band : test::RoomTest {
    Seri_gnomik* gnome = nullptr;
    float violin = 0, sax = 0;
    void SetUp() override {
        RoomTest::SetUp();
        Node* g = make("Gnomik");
        g->add<Animator>();
        Node* h = make("Xomyak");
        h->add<Animator>();
        Node* sk = make("Skripka", {}, g);
        Node* sx = make("Saksofon", {}, g);
        violin = sound(sk, "sfx/grey/skripka")->clip->length;
        sax = sound(sx, "sfx/grey/saksofon")->clip->length;
        gnome = g->add<Seri_gnomik>();
        gnome->skripka = sk;
        gnome->saksofon = sx;
        gnome->gnomikAnim = g->get<Animator>();
        gnome->xomyakAnim = h->get<Animator>();
        frame();
    }
};

// The hamster's closing trigger is "off" for either tune, so it has no field here.
struct TuneCase {
    const char* name;
    bool violin;
    const char *instrument, *gnomStart, *hamsterStart, *gnomEnd;
};

const TuneCase kTunes[] = {
    {"violin", true, "/Gnomik/Skripka", "skripka", "sherlok", "skripkafinish"},
    {"saxophone", false, "/Gnomik/Saksofon", "saksofon", "koleso", "saksofonfinish"},
};

class Tunes : public Band, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(Tunes, PlayForTheirClipAndBothInstrumentsWaitMeanwhile) {
    const TuneCase& c = GetParam();
    auto tap = [&](bool v) { v ? gnome->NajaliNaSkripku() : gnome->NajaliNaSaksofon(); };
    const float len = c.violin ? violin : sax;
    ASSERT_GT(len, 1);
    const float t0 = now();
    tap(c.violin);
    EXPECT_EQ(count("trigger", "/Gnomik", c.gnomStart), 1);
    EXPECT_EQ(count("trigger", "/Xomyak", c.hamsterStart), 1);
    EXPECT_EQ(count("play", c.instrument), 1);

    run(len / 2);
    tap(true);
    tap(false);
    // Counted without a trigger name, so a second start of either kind would be noticed.
    EXPECT_EQ(count("trigger", "/Gnomik"), 1) << "both instruments wait while a tune plays";
    EXPECT_EQ(count("play"), 1);

    // Stops 1.5 frames before the end. The 2 frames run next finish half a frame after it, so
    // neither check falls exactly on the boundary.
    run(t0 + len - now() - 1.5f / 60);
    EXPECT_EQ(count("trigger", "/Gnomik", c.gnomEnd), 0) << "not before the tune's end";
    run(2.0f / 60);
    EXPECT_EQ(count("trigger", "/Gnomik", c.gnomEnd), 1) << "within a frame of its end";
    EXPECT_EQ(count("trigger", "/Xomyak", "off"), 1);

    tap(!c.violin);  // free again: the other one now
    // The total covers both instruments: one play for the finished tune and one for this tap,
    // which proves that the lock was released.
    EXPECT_EQ(count("play"), 2);
}

INSTANTIATE_TEST_SUITE_P(Grey, Tunes, ::testing::ValuesIn(kTunes), test::CaseName());

}  // namespace
