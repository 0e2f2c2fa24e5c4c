#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/RegisterPlatform.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Trace.h"
#include "platform/scene/Assets.h"
#include "support/TestRuntime.h"

using namespace raduga;

namespace {

constexpr float kDt = 1.0f / 60.0f;
const std::string kAssets = std::string(RADUGA_SOURCE_DIR) + "/tests/assets";

// Gives each test two clips, a beep of 0.5 s and a tone of 1 s, and a source with no clip set. All
// the pointers are borrowed from rt.
struct AudioTest : ::testing::Test {
    void SetUp() override {
        registerPlatformTypes();
        beep = rt->assets().get<SoundClip>("beep");
        tone = rt->assets().get<SoundClip>("tone");
        ASSERT_TRUE(beep && tone);
        src = Objects::create("Speaker")->add<SoundPlayer>();
    }
    /// Game time from now until the source's clip stops (frame by frame, up to `limit` seconds).
    double playingFor(float limit = 5.f) {
        // Moves the clock on as it measures. A clip that never stops comes back as about `limit`,
        // so the test fails on the number and does not hang.
        double t0 = rt->time();
        while (src->isPlaying() && rt->time() - t0 < limit) rt->frame(kDt);
        return rt->time() - t0;
    }
    test::TestRuntime rt{kAssets};
    const SoundClip* beep = nullptr;
    const SoundClip* tone = nullptr;
    SoundPlayer* src = nullptr;
};

TEST_F(AudioTest, ClipLengthsComeFromTheFiles) {
    EXPECT_NEAR(beep->length, 0.5f, 1e-3f);
    EXPECT_NEAR(tone->length, 1.0f, 1e-3f);
}

TEST_F(AudioTest, AClipPlaysForItsLengthAtItsPitch) {
    const struct {
        float pitch;
        // A clip lasts its length divided by its pitch: the 1 s tone takes 0.5 s at pitch 2 and 2
        // s at pitch 0.5.
        double lasts;
    } cases[] = {{1.f, 1.0}, {2.f, 0.5}, {0.5f, 2.0}};
    src->clip = tone;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        src->pitch = c.pitch;
        src->play();
        EXPECT_TRUE(src->isPlaying());
        EXPECT_NEAR(playingFor(), c.lasts, 1e-4);
        EXPECT_EQ(src->time(), 0.f);
    }
}

TEST_F(AudioTest, PlayDelayedIsPlayingWhileItWaitsAndSoundsAfterwards) {
    src->clip = beep;
    src->playAfter(0.5f);
    EXPECT_TRUE(src->isPlaying()) << "scheduled counts as playing";
    rt.run(0.5f);
    EXPECT_NEAR(src->time(), 0.f, 1e-4f) << "nothing heard yet at the end of the delay";
    // The voice is already listed while it waits, before any of the beep has been heard.
    EXPECT_EQ(src->voices().size(), 1u);
    rt.run(0.25f);
    EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
    // A quarter second of the 0.5 s beep has been played, so the same again is left.
    EXPECT_NEAR(playingFor(), 0.25, 1e-4);
}

TEST_F(AudioTest, OneShotsOverlayWithoutChangingTheClip) {
    src->clip = tone;
    src->play();
    rt.run(0.25f);
    src->playOver(beep, 0.5f);
    src->playOver(beep);
    EXPECT_EQ(src->clip, tone);
    auto v = src->voices();
    // The source's own clip comes first, then the one-shots in the order they were started.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].clip, tone);
    EXPECT_EQ(v[1].clip, beep);
    EXPECT_FLOAT_EQ(v[1].volume, 0.5f);
    // The same clip is laid over twice, so only the id tells the two voices apart.
    EXPECT_NE(v[1].id, v[2].id);
    rt.run(0.5f);
    EXPECT_EQ(src->voices().size(), 1u) << "the one-shots ended after their length";
    // 0.25 s before the one-shots and 0.5 s with them make 0.75 s of the tone.
    EXPECT_NEAR(src->time(), 0.75f, 1e-3f) << "the clip ran on undisturbed";

    // A one-shot alone is not "playing": isPlaying speaks of the clip.
    src->stop();
    src->playOver(beep);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->voices().size(), 1u);
}

TEST_F(AudioTest, PauseHoldsAndStopEnds) {
    src->clip = tone;
    src->play();
    src->playOver(beep);
    rt.run(0.25f);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    rt.run(1.f);
    // The pause lasts a second, longer than either clip had left, so anything that ran on unheard
    // would be over by now.
    EXPECT_NEAR(src->time(), 0.25f, 1e-3f);
    ASSERT_EQ(src->voices().size(), 2u) << "the paused one-shot is held as well";
    EXPECT_TRUE(src->voices()[1].paused);
    src->resume();
    // The tone goes on from where it was held: 1 s less the 0.25 s already played.
    EXPECT_NEAR(playingFor(), 0.75, 1e-4);

    src->play();
    src->playOver(beep);
    rt.run(0.1f);
    // Unlike pause, stop drops the one-shots as well and puts the time back to zero.
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->voices().empty());
    EXPECT_EQ(src->time(), 0.f);
}

TEST_F(AudioTest, LoopKeepsPlayingAndSwitchingOffStops) {
    src->clip = beep;
    src->loop = true;
    src->play();
    rt.run(1.6f);
    EXPECT_TRUE(src->isPlaying());
    // 1.6 s of a 0.5 s loop are three full laps and 0.1 s of the fourth.
    EXPECT_NEAR(src->time(), 0.1f, 1e-3f);
    src->node()->setLive(false);
    EXPECT_FALSE(src->isPlaying());

    // playOnWake starts the clip when the source comes on.
    Node* o = Objects::create("Music");
    // Switched off before the player is added, so that the clip and playOnWake are in place by the
    // time the node first comes on.
    o->setLive(false);
    auto* music = o->add<SoundPlayer>();
    music->clip = tone;
    music->playOnWake = true;
    EXPECT_FALSE(music->isPlaying());
    o->setLive(true);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, EventsAppearInTheTrace) {
    std::vector<nlohmann::json> lines;
    rt->trace().setSink([&](const std::string& l) {
        auto j = nlohmann::json::parse(l);
        // Nodes coming and going write lines too; they are left out so that the list below holds
        // the sound events alone.
        if (j["ev"] != "destroy" && j["ev"] != "spawn") lines.push_back(j);
    });
    src->clip = beep;
    src->play();
    src->playOver(tone);
    src->setVolume(0.5f);
    src->setVolume(0.5f);  // no change, no line
    src->pause();
    src->stop();
    src->volume = 0.25f;  // set directly, as a script may: noted at the frame's audio step
    rt->frame(kDt);
    // A second frame with the volume unchanged must add no line, so the direct change is noted
    // once and not on every frame.
    rt->frame(kDt);
    rt->trace().setSink(nullptr);
    std::vector<std::string> evs;
    for (auto& l : lines) evs.push_back(l["ev"].get<std::string>());
    // Of the two setVolume calls only the first shows. The last entry is the volume set directly,
    // noticed when a frame ran.
    EXPECT_EQ(evs, (std::vector<std::string>{"play", "overlay", "volume", "pause", "stop", "volume"}));
    EXPECT_EQ(lines[5]["value"], 0.25);
    EXPECT_EQ(lines[0]["clip"], "beep");
    EXPECT_EQ(lines[1]["clip"], "tone");
    EXPECT_EQ(lines[2]["value"], 0.5);
    EXPECT_EQ(lines[0]["obj"], "/Speaker");
}

// What a sound is heard at: its source's volume (as the script set it, times a one-shot's scale)
// times the master level of its clip's kind; the source's volume itself never changes.
TEST_F(AudioTest, MasterLevelsScaleWhatIsHeardAndLeaveTheScriptsVolume) {
    // All three clips use the beep's file and length and differ only in name, so any difference in
    // level comes from the kind read off the name.
    const SoundClip music{"music/fon", beep->path, 0.5f}, voice{"voice/krasni", beep->path, 0.5f};
    const SoundClip sfx{"sfx/pop", beep->path, 0.5f};
    EXPECT_EQ(SoundClip::kindOf("voice/cherni/xrap"), SoundKind::Voice) << "by the top folder";
    // The whole folder name has to match: "musical" begins with "music" but is not in that folder.
    EXPECT_EQ(SoundClip::kindOf("musical"), SoundKind::Effects);
    SoundSystem& audio = rt->audio();
    audio.setMaster(SoundKind::Music, 0.3f);
    audio.setMaster(SoundKind::Voice, 0.4f);
    audio.setMaster(SoundKind::Effects, 0.7f);
    const struct {
        const SoundClip* clip;
        float heard;
    } cases[] = {{&voice, 0.2f}, {&music, 0.15f}, {&sfx, 0.35f}};
    // With the source at 0.5, the voice is heard at 0.5 * 0.4 = 0.2, the music at 0.5 * 0.3 = 0.15
    // and the effect at 0.5 * 0.7 = 0.35.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip->name);
        src->clip = c.clip;
        src->setVolume(0.5f);
        src->play();
        ASSERT_EQ(src->voices().size(), 1u);
        EXPECT_FLOAT_EQ(src->voices()[0].level, c.heard);
        EXPECT_FLOAT_EQ(src->voices()[0].volume, 0.5f);
        EXPECT_FLOAT_EQ(src->volume, 0.5f) << "the script's volume reads as it set it";
        // Ends the voice, so that the next case again finds exactly one.
        src->stop();
    }
    // A one-shot goes by its own clip's kind, not the source's clip.
    src->clip = &music;
    src->play();
    src->playOver(&voice, 0.5f);
    ASSERT_EQ(src->voices().size(), 2u);
    // The source's 0.5, still set from the loop, times the one-shot's 0.5 and the voice level 0.4
    // make 0.1. The music level plays no part.
    EXPECT_FLOAT_EQ(src->voices()[1].level, 0.5f * 0.5f * 0.4f);

    // Levels stay in 0..1; one that is not a number changes nothing.
    audio.setMaster(SoundKind::Voice, 3.f);
    EXPECT_EQ(audio.master(SoundKind::Voice), 1.f);
    audio.setMaster(SoundKind::Voice, -1.f);
    EXPECT_EQ(audio.master(SoundKind::Voice), 0.f);
    audio.setMaster(SoundKind::Voice, std::nanf(""));
    // Still 0 from the line before: the NaN was ignored, not turned into a level of its own.
    EXPECT_EQ(audio.master(SoundKind::Voice), 0.f);
}

// The levels the grown-up set are kept and hold from the next run's start; a stored value that is
// no number, not finite or out of range reads as full or is clamped.
TEST(AudioMasters, AreKeptAndReadBackChecked) {
    const std::string dir = test::tempDir("masters");
    {
        // Each runtime has its own block, so the first is gone before the second starts, and what
        // the second knows it must have read from the folder.
        Runtime rt({kAssets}, Services::headless(dir, 1));
        Audio::setMasterVolume(SoundKind::Voice, 0.4f);
        Audio::setMasterVolume(SoundKind::Music, 0.f);
    }
    {
        Runtime rt({kAssets}, Services::headless(dir, 1));
        EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Voice), 0.4f);
        EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Music), 0.f);
        EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Effects), 1.f) << "never set: full";
        EXPECT_FLOAT_EQ(Prefs::getFloat("volumeVoice"), 0.4f);
    }
    // Each row is a stored file and the levels it should give. In the first, 7.5 is cut to 1 and
    // -2 is raised to 0, while 0.25 stays; keys missing from the last row read as full.
    const struct {
        const char* stored;
        float music, voice, effects;
    } cases[] = {
        {R"({"volumeMusic": 7.5, "volumeVoice": -2, "volumeEffects": 0.25})", 1, 0, 0.25f},
        {R"({"volumeMusic": 1e300, "volumeVoice": "громко", "volumeEffects": null})", 1, 1, 1},  // past float: infinite
        {R"({"volumeVoice": 1, "volumeEffects": 0})", 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the runtime reads it.
        std::ofstream(dir + "/prefs.json") << c.stored;
        Runtime rt({kAssets}, Services::headless(dir, 1));
        EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Music), c.music);
        EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Voice), c.voice);
        EXPECT_FLOAT_EQ(Audio::masterVolume(SoundKind::Effects), c.effects);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, AStandInIsHeardForItsWholeLengthAndTheTraceNamesBoth) {
    // The rule: the short beep stands in for the tone, nothing for anything else.
    const SoundClip* tonePtr = tone;
    // The rule tells clips apart by address, not by name. It refers to these locals, so it must be
    // taken off again before they go.
    const SoundClip* beepPtr = beep;
    // The rule is shared by every sound system in the process. The former one is kept here so that
    // it can be put back for the tests that follow.
    ClipStandIn before = SoundSystem::setStandIn(
        [&](const SoundClip& asked) -> const SoundClip* { return &asked == tonePtr ? beepPtr : nullptr; });
    std::vector<nlohmann::json> lines;
    rt->trace().setSink([&](const std::string& l) {
        auto j = nlohmann::json::parse(l);
        if (j["ev"] == "play" || j["ev"] == "overlay") lines.push_back(j);
    });
    src->clip = tone;
    src->play();
    ASSERT_EQ(src->voices().size(), 1u);
    EXPECT_EQ(src->voices()[0].clip, beep) << "the mixer plays the stand-in";
    EXPECT_EQ(src->clip, tone) << "the scene's clip stays as set";
    // The beep heard is over after 0.5 s; timing by the tone asked for would keep the source
    // playing for a full second.
    EXPECT_NEAR(playingFor(), beep->length, 1e-4) << "timed by the clip heard";
    src->playOver(tone);
    src->playOver(beep);
    rt->frame(kDt);
    rt->trace().setSink(nullptr);
    // Put back once nothing more is played here, and before the locals that the rule refers to are
    // gone.
    SoundSystem::setStandIn(std::move(before));
    // One line for the play and two for the overlays. The first two asked for the tone; the last
    // asked for the beep, for which the rule returns null, so it plays as itself.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["clip"], "beep");
    EXPECT_EQ(lines[0]["insteadOf"], "tone");
    EXPECT_EQ(lines[1]["insteadOf"], "tone");
    EXPECT_FALSE(lines[2].contains("insteadOf")) << "a clip heard as itself says no more";
}

}  // namespace
