/*
 * Checks background music that lives on across scene loads, and the switch that turns it on and
 * off. Menus play it at 0.6, while other scenes turn it down to 0 and let it run. The fixture
 * loads a scene, runs a frame and reaches the player through its static instance. The last test
 * builds its own runtimes to show that the switch outlives them.
 */
#include "frame/FonovayaMusica.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneSwitcher.h"
#include "support/FrameFixture.h"

using namespace raduga;

namespace {
struct Music : ::testing::Test {
    test::GameRuntime rt{test::testAssets()};
    void load(const char* scene) {
        ASSERT_TRUE(rt->scenes().loadNow(scene)) << rt->scenes().lastError();
        rt.frames(1);
    }
    FonovayaMusica* player() { return FonovayaMusica::instance.get(); }
    // Dereferences the instance, so a scene that brings the music object must have been loaded
    // before.
    SoundPlayer* bg() { return player()->source(); }
    SoundPlayer* ownTrack() { return Objects::find("/OwnTrack")->get<SoundPlayer>(); }
    Node* bar() { return Objects::find("/MusicButton/Bar"); }
};
}  // namespace

TEST_F(Music, FirstRunPlaysInMenusAndRunsOnSilentlyElsewhere) {
    load("MenuIgr");
    ASSERT_TRUE(player());
    EXPECT_TRUE(player()->musicOn);
    EXPECT_TRUE(bg()->isPlaying());
    EXPECT_FLOAT_EQ(bg()->volume, 0.6f);
    EXPECT_FALSE(bar()->liveSelf());

    load("FrameKeep");
    EXPECT_FLOAT_EQ(bg()->volume, 0.f);
    EXPECT_TRUE(bg()->isPlaying()) << "silenced, not stopped";
    EXPECT_TRUE(ownTrack()->isPlaying()) << "a room's own track starts with music on";
    rt.run(0.5f);
    float reached = bg()->time();

    load("MenuIgr");
    // The menu is loaded for the second time here, and its own music object must not remain beside
    // the kept one.
    EXPECT_EQ(rt.count("FonovayaMusica"), 1u);
    EXPECT_FLOAT_EQ(bg()->volume, 0.6f);
    EXPECT_GE(bg()->time(), reached) << "heard again where it had got to";
}

TEST_F(Music, StoredOffLeavesTheMenusSilentAndTheRoomsTrackOff) {
    // Stored before the first load, so the player finds the switch already off when it is created.
    Prefs::setInt("musicOn", 0);
    load("MenuIgr");
    EXPECT_FALSE(player()->musicOn);
    EXPECT_FLOAT_EQ(bg()->volume, 0.f);
    EXPECT_TRUE(bar()->liveSelf());

    load("FrameKeep");
    EXPECT_FALSE(ownTrack()->isPlaying());
    player()->IzmenitNastroyku();  // switched on in the room
    EXPECT_FLOAT_EQ(bg()->volume, 0.6f) << "on in a room: 0.6 wherever it is";
    EXPECT_TRUE(bg()->isPlaying());
    EXPECT_FALSE(ownTrack()->isPlaying()) << "the room's own track does not start later";
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Prefs::getInt("musicOn", -1), 1);

    load("FrameKeep");
    EXPECT_FLOAT_EQ(bg()->volume, 0.f) << "the next non-menu scene silences it again";
}

TEST_F(Music, OffPausesAndOnRestartsAtMenuVolume) {
    load("MenuIgr");
    player()->IzmenitNastroyku();
    EXPECT_FALSE(bg()->isPlaying());
    EXPECT_EQ(Prefs::getInt("musicOn", -1), 0);
    player()->IzmenitNastroyku();
    EXPECT_TRUE(bg()->isPlaying());
    EXPECT_FLOAT_EQ(bg()->volume, 0.6f);
}

TEST_F(Music, ButtonFlipsTheSwitchAndTheBar) {
    load("MenuIgr");
    MusicOnOff* button = Objects::find("/MusicButton")->get<MusicOnOff>();
    button->NajaliKnopku();
    EXPECT_FALSE(player()->musicOn);
    EXPECT_TRUE(bar()->liveSelf());
    button->NajaliKnopku();
    EXPECT_TRUE(player()->musicOn);
    EXPECT_FALSE(bar()->liveSelf());
}

TEST(MusicSwitch, SurvivesARestart) {
    // The runs share this folder and so its preferences. The switch is on and flipped off, read as
    // off, read as off and flipped on, then read as on.
    std::string dir = test::tempDir("music");
    auto run = [&](bool flip) {
        registerGame();
        // Statics outlive a Runtime inside one process, so they are reset to make each run begin
        // like a new start.
        test::resetFrameStatics();
        RuntimeOptions o;
        o.assetRoot = test::testAssets();
        Runtime rt(o, Services::headless(dir, 1));
        EXPECT_TRUE(rt.scenes().loadNow("MenuIgr"));
        rt.frame(1.0f / 60.0f);
        FonovayaMusica* p = FonovayaMusica::instance.get();
        // Taken before the flip, so each run returns what it found and not what it leaves.
        bool was = p->musicOn;
        if (flip) p->IzmenitNastroyku();
        return was;
    };
    EXPECT_TRUE(run(true)) << "first run: on";
    EXPECT_FALSE(run(false)) << "the next run reads the switch from the preferences file";
    EXPECT_FALSE(run(true));
    EXPECT_TRUE(run(false));
}
