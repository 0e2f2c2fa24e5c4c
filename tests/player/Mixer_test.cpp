#ifdef RADUGA_HAS_DESKTOP
#include "player/Mixer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/audio/Recording.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestRuntime.h"

namespace raduga {
namespace {

// The mixer on SDL's silent audio driver: channels start, pause and stop as the sources say.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = std::make_unique<Mixer>();
        if (!mixer->ok()) GTEST_SKIP() << "no audio driver";
        Node* o = rt->world().create("Speaker");
        src = o->add<SoundPlayer>();
        src->clip = rt->assets().get<SoundClip>("music/fon");
        ASSERT_NE(src->clip, nullptr);
        shot = rt->assets().get<SoundClip>("sfx/applause");  // long enough to still sound when counted
        ASSERT_NE(shot, nullptr);
    }
    void TearDown() override { mixer.reset(); }
    int after(float seconds) {
        rt.run(seconds);
        mixer->sync(*rt);
        return mixer->playingCount();
    }
    test::TestRuntime rt;
    std::unique_ptr<Mixer> mixer;
    SoundPlayer* src = nullptr;
    const SoundClip* shot = nullptr;
};

TEST_F(MixerTest, TheBackgroundHoldsWhatSoundsAndLeavesTheGamesOwnPausesAlone) {
    SoundPlayer* other = rt->world().create("Other")->add<SoundPlayer>();
    other->clip = src->clip;
    src->play();
    other->play();
    EXPECT_EQ(after(0.05f), 2);
    other->pause();
    EXPECT_EQ(after(0.05f), 2);
    EXPECT_EQ(mixer->soundingCount(), 1);
    mixer->pauseAll();
    EXPECT_EQ(mixer->soundingCount(), 0) << "nothing sounds behind other apps";
    mixer->pauseAll();
    mixer->resumeAll();
    EXPECT_EQ(mixer->soundingCount(), 1) << "back in front, the playing one sounds and the paused one waits";
    other->resume();
    EXPECT_EQ(after(0.05f), 2);
    EXPECT_EQ(mixer->soundingCount(), 2);
}

TEST_F(MixerTest, FollowsPlayOneShotPauseAndStop) {
    EXPECT_EQ(after(0.05f), 0);
    src->play();
    EXPECT_EQ(after(0.05f), 1);
    src->playOver(shot);
    src->playOver(shot);
    EXPECT_EQ(after(0.05f), 3) << "one-shots overlay the clip, each on its own channel";
    EXPECT_EQ(mixer->soundingCount(), 3);
    EXPECT_EQ(after(shot->length + 0.1f), 1) << "finished one-shots leave";
    EXPECT_EQ(mixer->soundingCount(), 1);
    src->pause();
    EXPECT_EQ(after(0.05f), 1) << "a paused sound keeps its place";
    EXPECT_EQ(mixer->soundingCount(), 0);
    src->resume();
    EXPECT_EQ(after(0.05f), 1);
    EXPECT_EQ(mixer->soundingCount(), 1);
    src->stop();
    EXPECT_EQ(after(0.05f), 0);
    EXPECT_EQ(mixer->soundingCount(), 0);
}

// Past the budget, decoded clips that nothing plays go, the one used longest ago first; a clip that
// sounds stays, and one that went is decoded again when it is played again.
TEST_F(MixerTest, DecodedClipsAreKeptWithinABudgetAndNeverWhilePlaying) {
    src->play();
    src->playOver(shot);
    after(0.05f);
    std::size_t both = mixer->decodedBytes();
    after(shot->length + 0.1f);
    EXPECT_EQ(mixer->decodedBytes(), both) << "within the budget, a finished one-shot stays decoded";
    mixer->setDecodedBudget(1);
    after(0.05f);
    std::size_t music = mixer->decodedBytes();
    EXPECT_GT(music, 0u) << "the playing clip stays, over the budget or not";
    EXPECT_LT(music, both);
    EXPECT_EQ(mixer->soundingCount(), 1);
    src->playOver(shot);
    EXPECT_EQ(after(0.05f), 2) << "the one-shot decoded again";
    EXPECT_EQ(mixer->decodedBytes(), both);
    src->stop();
    after(shot->length + 0.1f);
    EXPECT_EQ(mixer->decodedBytes(), 0u);
}

TEST_F(MixerTest, DelayedStartWaitsForItsTimeAndPitchKeepsOneChannel) {
    src->playAfter(0.5f);
    EXPECT_EQ(after(0.2f), 0);
    EXPECT_EQ(after(0.4f), 1);
    src->pitch = 1.5f;
    EXPECT_EQ(after(0.05f), 1) << "a new pitch restarts the sound resampled, not beside the old one";
    EXPECT_EQ(mixer->soundingCount(), 1);
    src->node()->setLive(false);
    EXPECT_EQ(after(0.05f), 0);
}

// A channel sounds at the source's volume times its kind's master, and follows a new master at once.
TEST_F(MixerTest, AChannelSoundsAtTheSourcesVolumeTimesItsKindsMaster) {
    auto channelLevel = [&] {
        std::vector<float> levels = mixer->soundingLevels();
        return levels.size() == 1 ? levels[0] : -1.f;
    };
    rt->audio().setMaster(SoundKind::Music, 0.4f);
    rt->audio().setMaster(SoundKind::Effects, 0.1f);
    src->setVolume(0.5f);
    src->play();
    EXPECT_EQ(after(0.05f), 1);
    EXPECT_NEAR(channelLevel(), 0.2f, 0.5f / 128);
    rt->audio().setMaster(SoundKind::Music, 1.f);
    EXPECT_EQ(after(0.05f), 1);
    EXPECT_NEAR(channelLevel(), 0.5f, 0.5f / 128);
    EXPECT_FLOAT_EQ(src->volume, 0.5f);
}

// The tune plays from its file on the device's own thread: it starts at the voice's time, goes on
// in real time, holds its place paused, and all the while the mixer holds a small buffer instead of
// the decoded tune (several megabytes).
TEST_F(MixerTest, TheTunePlaysFromItsFileHoldingLittle) {
    ASSERT_GT(src->clip->length, Mixer::kStreamedOver);
    auto at = [&] {
        std::vector<double> p = mixer->streamPositions();
        return p.size() == 1 ? p[0] : -1.0;
    };
    src->play();
    EXPECT_EQ(after(10.f), 1) << "first seen ten seconds into the tune";
    EXPECT_NEAR(at(), 10.0, 0.3);
    EXPECT_EQ(mixer->soundingCount(), 1);
    const auto whole = static_cast<std::size_t>(src->clip->length * 44100 * 2);  // even at mono 16-bit
    EXPECT_LT(mixer->decodedBytes(), std::size_t{64} << 10);
    EXPECT_LT(mixer->decodedBytes(), whole / 20);
    // What the device is given: the tune, at the channel's volume.
    static std::atomic<int> peak{0};
    peak = 0;
    mixer->setTap(
        [](const Sint16* s, std::size_t n, void*) {
            for (std::size_t i = 0; i < n; ++i) peak = std::max(peak.load(), std::abs(static_cast<int>(s[i])));
        },
        nullptr);
    SDL_Delay(300);
    mixer->sync(*rt);
    const double played = at();
    EXPECT_GT(played, 10.05) << "the device's thread moves it on";
    EXPECT_GT(peak.load(), 300) << "heard";
    rt->audio().setMaster(SoundKind::Music, 0.f);
    after(0.02f);
    SDL_Delay(100);
    peak = 0;
    SDL_Delay(150);
    EXPECT_EQ(peak.load(), 0) << "and silent at a level of nothing";
    mixer->setTap(nullptr, nullptr);
    rt->audio().setMaster(SoundKind::Music, 1.f);
    src->pause();
    after(0.02f);
    const double held = at();
    EXPECT_GE(held, played);
    EXPECT_EQ(mixer->soundingCount(), 0);
    SDL_Delay(150);
    EXPECT_EQ(at(), held) << "paused, it keeps its place";
    src->resume();
    after(0.02f);
    EXPECT_EQ(mixer->soundingCount(), 1);
    SDL_Delay(300);
    EXPECT_GT(at(), held + 0.05);
    src->stop();
    EXPECT_EQ(after(0.02f), 0);
    EXPECT_TRUE(mixer->streamPositions().empty());
    EXPECT_EQ(mixer->decodedBytes(), 0u);
}

// Started a little before its end, the tune wraps round when it loops and falls silent when it does
// not, and a voice that lasts a frame longer on the game's clock does not start it again.
TEST_F(MixerTest, TheTuneFromItsFileLoopsOrEnds) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        test::TestRuntime fresh;
        SoundPlayer* tune = fresh->world().create("Tune")->add<SoundPlayer>();
        tune->clip = fresh->assets().get<SoundClip>("music/fon");
        tune->loop = loop;
        tune->play();
        fresh.run(tune->clip->length - 0.15f);
        mixer->sync(*fresh);
        EXPECT_EQ(mixer->soundingCount(), 1);
        SDL_Delay(450);
        mixer->sync(*fresh);
        mixer->sync(*fresh);
        EXPECT_EQ(mixer->soundingCount(), loop ? 1 : 0);
        if (loop) {
            ASSERT_EQ(mixer->streamPositions().size(), 1u);
            EXPECT_LT(mixer->streamPositions()[0], 1.0) << "round to the start";
        }
        tune->stop();
        mixer->sync(*fresh);
        EXPECT_EQ(mixer->playingCount(), 0);
    }
}

// A short recording (a steady tone of a tenth of full scale) decoded whole: the device is given it at
// the source's volume; played once it ends by itself on the device's clock, looped it goes on.
TEST_F(MixerTest, ADecodedClipIsHeardAtItsVolumeAndEndsOrLoops) {
    const std::string path = rt.dataDir + "/tone.wav";
    std::ofstream(path, std::ios::binary) << wavBytes(Take{std::vector<float>(44100 / 5, 0.1f), 44100});
    std::string err;
    const SoundClip* tone = rt->audio().recording(path, err);
    ASSERT_NE(tone, nullptr) << err;
    static std::atomic<int> peak{0};
    mixer->setTap(
        [](const Sint16* s, std::size_t n, void*) {
            for (std::size_t i = 0; i < n; ++i) peak = std::max(peak.load(), std::abs(static_cast<int>(s[i])));
        },
        nullptr);
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        src->clip = tone;
        src->loop = loop;
        src->setVolume(0.5f);
        src->play();
        mixer->sync(*rt);
        peak = 0;
        SDL_Delay(100);
        EXPECT_NEAR(peak.load(), 0.1 * 32767 * 0.5 * rt->audio().master(tone->kind()), 40);
        SDL_Delay(400);  // past the tone's 0.2 s on the device, the game's clock standing still
        EXPECT_EQ(mixer->soundingCount(), loop ? 1 : 0);
        src->stop();
        mixer->sync(*rt);
    }
    mixer->setTap(nullptr, nullptr);
}

TEST_F(MixerTest, ARecordingMadeAgainAtTheSamePathIsDecodedAnew) {
    const std::string path = rt.dataDir + "/take.wav";
    auto take = [&](float seconds) {
        std::ofstream(path, std::ios::binary)
            << wavBytes(Take{std::vector<float>(static_cast<std::size_t>(44100 * seconds), 0.1f), 44100});
        std::string err;
        const SoundClip* c = rt->audio().recording(path, err);
        EXPECT_NE(c, nullptr) << err;
        return c;
    };
    src->clip = take(0.5f);
    src->play();
    mixer->sync(*rt);
    const std::size_t first = mixer->decodedBytes();
    ASSERT_GT(first, 0u);
    src->clip = take(1.0f);
    src->play();
    mixer->sync(*rt);
    EXPECT_GT(mixer->decodedBytes(), first + first / 2) << "the new take, not the old one's sound";
}

// Every clip the game ships is made at the mix's rate, and reaches the device sample for sample:
// nothing of ours draws straight lines between its samples (SDL's resampler meets the hardware).
TEST_F(MixerTest, ShippedClipsAreMixedAtTheirOwnRateSampleForSample) {
    const std::string audio = std::string(RADUGA_SOURCE_DIR) + "/assets/audio";
    int clips = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(audio)) {
        if (e.path().extension() != ".ogg") continue;
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(e.path().c_str(), &vf), 0) << e.path();
        EXPECT_EQ(ov_info(&vf, -1)->rate, Mixer::kClipRate) << e.path();
        ov_clear(&vf);
        ++clips;
    }
    EXPECT_GT(clips, 100);

    // The clip as libvorbis decodes it: a stretch of it after its lead-in of silence.
    const SoundClip* clip = rt->assets().get<SoundClip>("sfx/orange/banka");
    ASSERT_NE(clip, nullptr);
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(clip->path.c_str(), &vf), 0);
    ASSERT_EQ(ov_info(&vf, -1)->channels, 1);
    std::vector<Sint16> decoded(Mixer::kClipRate / 2);
    std::size_t have = 0;
    for (int section = 0; have < decoded.size();) {
        long n = ov_read(&vf, reinterpret_cast<char*>(decoded.data() + have),
                         static_cast<int>((decoded.size() - have) * sizeof(Sint16)), SDL_BYTEORDER == SDL_BIG_ENDIAN, 2,
                         1, &section);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n) / sizeof(Sint16);
    }
    ov_clear(&vf);
    auto loud = std::find_if(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(have),
                             [](Sint16 v) { return std::abs(v) > 2000; });
    ASSERT_LT(loud + 256, decoded.begin() + static_cast<std::ptrdiff_t>(have)) << "the clip has a loud stretch";
    const std::vector<Sint16> stretch(loud, loud + 256);

    static std::mutex m;
    static std::vector<Sint16> heard;
    heard.clear();
    heard.reserve(static_cast<std::size_t>(Mixer::kClipRate) * 2 * 2);
    mixer->setTap(
        [](const Sint16* s, std::size_t n, void*) {
            std::lock_guard<std::mutex> lock(m);
            if (heard.size() + n <= heard.capacity()) heard.insert(heard.end(), s, s + n);
        },
        nullptr);
    rt->audio().setMaster(clip->kind(), 1);
    src->clip = clip;
    src->loop = false;
    src->setVolume(1);
    src->play();
    mixer->sync(*rt);
    SDL_Delay(700);
    mixer->setTap(nullptr, nullptr);
    std::lock_guard<std::mutex> lock(m);
    // Stereo on the device: each sample of the mono clip in both ears, in order.
    std::vector<Sint16> left;
    for (std::size_t i = 0; i + 1 < heard.size(); i += 2) {
        ASSERT_EQ(heard[i], heard[i + 1]) << "frame " << i / 2;
        left.push_back(heard[i]);
    }
    EXPECT_NE(std::search(left.begin(), left.end(), stretch.begin(), stretch.end()), left.end())
        << "the clip's samples were not heard as decoded (" << left.size() << " frames heard)";
}

}  // namespace
}  // namespace raduga
#endif
