/*
 * Checks a fridge that swaps clips on one sound player: an opening sound, a looped hum, then a
 * closing sound. The fixture keeps the three clip pointers, so tests can tell by comparison which
 * sound is loaded. Taps are direct handler calls, and trigger counts show which of them were
 * accepted.
 */
#include "rooms/green/zeleni_xolodilnik.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct FridgeTest : test::RoomTest {
    zeleni_xolodilnik* fridge = nullptr;
    SoundPlayer* aus = nullptr;
    const SoundClip *open = nullptr, *close = nullptr, *hum = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* f = make("Fridge");
        aus = f->add<SoundPlayer>();
        f->add<Animator>()->controller = controller("green/xolodilnik");
        fridge = f->add<zeleni_xolodilnik>();
        open = rt->assets().get<SoundClip>("sfx/door_open");
        close = rt->assets().get<SoundClip>("sfx/door_close");
        hum = rt->assets().get<SoundClip>("sfx/green/gul");
        fridge->xotkrivaem = open;
        fridge->xzakrivaem = close;
        fridge->xrabotaet = hum;
        frame();
    }
};

TEST_F(FridgeTest, OpensThenHumsUntilTheNextAcceptedTapClosesIt) {
    // Puts the tap at half the clip more than 0.15 s after the start and as far from the end.
    ASSERT_GT(open->length, 0.3f);
    const float t0 = now();
    fridge->NajaliNaXolodilnik();
    EXPECT_EQ(aus->clip, open);
    EXPECT_EQ(count("trigger", "/Fridge", "otkrit"), 1);
    run(open->length / 2);
    fridge->NajaliNaXolodilnik();  // while it opens
    EXPECT_EQ(count("trigger", "/Fridge", "otkrit"), 1);

    run(t0 + open->length + 2.0f / 60 - now());
    EXPECT_EQ(aus->clip, hum) << "the hum after the opening sound";
    EXPECT_TRUE(aus->loop);
    // Two hum lengths outlast a single play. They must also cover the 1 s in which taps are still
    // ignored, or the closing tap below would be dropped.
    run(hum->length * 2);
    EXPECT_TRUE(aus->isPlaying()) << "it loops";
    fridge->NajaliNaXolodilnik();  // 1 s after opening ended: accepted
    EXPECT_EQ(aus->clip, close);
    EXPECT_FALSE(aus->loop);
    EXPECT_EQ(count("trigger", "/Fridge", "zakrit"), 1);

    run(0.5f);
    fridge->NajaliNaXolodilnik();  // closing ignores taps for 1 s
    EXPECT_EQ(count("trigger", "/Fridge", "otkrit"), 1);
    // Now 1.1 s after closing. The ignored tap at 0.5 s did not restart the wait.
    run(0.6f);
    fridge->NajaliNaXolodilnik();
    EXPECT_EQ(count("trigger", "/Fridge", "otkrit"), 2);
}

TEST_F(FridgeTest, OpeningIgnoresTapsForItsClipAndOneSecondMore) {
    const float t0 = now();
    fridge->NajaliNaXolodilnik();
    // The taps at 0.9 s and 1.05 s after the clip's end bracket the 1 s limit.
    run(t0 + open->length + 0.9f - now());
    fridge->NajaliNaXolodilnik();
    EXPECT_EQ(count("trigger", "/Fridge", "zakrit"), 0);
    run(0.15f);
    fridge->NajaliNaXolodilnik();
    EXPECT_EQ(count("trigger", "/Fridge", "zakrit"), 1);
}

}  // namespace
