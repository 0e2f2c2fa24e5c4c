/*
 * Drives the gnome directly, without toys or clips: taps alternate between two reactions behind a
 * gate that MojnoNajat opens, while PostaviliIgrushku counts toys towards the applause. The
 * Animator has no controller, so the test opens the gate by hand.
 */
#include "rooms/brown/korich_gnom.h"

#include "rooms/RoomFixture.h"

using namespace raduga;

namespace {

struct BrownGnome : test::RoomTest {
    korich_gnom* gnome = nullptr;
    void SetUp() override {
        RoomTest::SetUp();
        Node* g = make("Gnome");
        g->add<Animator>();
        sound(g, "sfx/giggle");
        gnome = g->add<korich_gnom>();
        // A different clip from the giggle on his SoundPlayer, so the log can tell the applause
        // from his own sound.
        gnome->aplodismenti = rt->assets().get<SoundClip>("sfx/applause");
        frame();
    }
};

TEST_F(BrownGnome, AcceptedTapsRockSilentlyThenScratchWithTheSound) {
    gnome->NajaliGnomika();
    EXPECT_EQ(count("trigger", "/Gnome", "kachaet"), 1);
    EXPECT_EQ(count("play", "/Gnome"), 0) << "rocking is silent";
    gnome->NajaliGnomika();
    gnome->NajaliGnomika();
    EXPECT_EQ(count("trigger", "/Gnome"), 1) << "taps during the reaction are dropped";
    run(5);
    gnome->NajaliGnomika();
    EXPECT_EQ(count("trigger", "/Gnome"), 1) << "only MojnoNajat opens the gate";

    gnome->MojnoNajat();
    gnome->NajaliGnomika();
    EXPECT_EQ(count("trigger", "/Gnome", "cheshet"), 1);
    EXPECT_EQ(count("play", "/Gnome"), 1) << "scratching sounds";
    gnome->MojnoNajat();
    gnome->NajaliGnomika();
    EXPECT_EQ(count("trigger", "/Gnome", "kachaet"), 2) << "and rocking again";
    // Still 1 from the scratching before: the second rocking added no sound.
    EXPECT_EQ(count("play", "/Gnome"), 1);
}

TEST_F(BrownGnome, ApplaudsTheEleventhToyOnly) {
    for (int n = 1; n <= 10; ++n) gnome->PostaviliIgrushku();
    EXPECT_EQ(count("overlay", "/Gnome"), 0) << "ten is not all";
    gnome->PostaviliIgrushku();
    ASSERT_EQ(count("overlay", "/Gnome"), 1);
    // The count above does not look at the clip, so the event itself is searched for the applause.
    for (const auto& e : events) {
        if (e.value("ev", "") == "overlay") {
            EXPECT_EQ(e.value("clip", ""), "sfx/applause");
        }
    }
    gnome->PostaviliIgrushku();
    EXPECT_EQ(count("overlay", "/Gnome"), 1) << "a twelfth changes nothing";
    EXPECT_EQ(count("trigger", "/Gnome"), 0) << "counting moves nothing";
}

}  // namespace
