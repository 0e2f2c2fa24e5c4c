#ifdef RADUGA_HAS_DESKTOP
#include "player/ClipStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace raduga {
namespace {

// The menu tune: mono at 22050 Hz, 32 s.
const std::string kTune = std::string(RADUGA_SOURCE_DIR) + "/assets/audio/music/fon.ogg";

float tuneLength() {
    float s = 0;
    EXPECT_TRUE(SoundClip::lengthOf(kTune, s));
    return s;
}

std::vector<Sint16> pull(ClipStream& s, int channels, std::size_t frames) {
    std::vector<Sint16> out(frames * static_cast<std::size_t>(channels), 1234);
    // In pieces of a device buffer's size, as the audio thread asks.
    for (std::size_t at = 0; at < frames; at += 1024)
        s.fill(out.data() + at * static_cast<std::size_t>(channels), std::min<std::size_t>(1024, frames - at));
    return out;
}

bool silent(const std::vector<Sint16>& v, std::size_t from) {
    return std::all_of(v.begin() + static_cast<long>(from), v.end(), [](Sint16 x) { return x == 0; });
}

// Where the stream stands after a second of the device's frames: the device's rate and the pitch
// set the pace; a loop wraps to the start, a clip that does not loop ends in silence.
TEST(ClipStream, KeepsPaceWithTheDeviceThePitchAndTheLoop) {
    const float length = tuneLength();
    struct Case {
        const char* what;
        int rate, channels;
        float pitch;
        double start;
        bool loop;
        double expectAt;  // seconds into the file after one second of frames; < 0: finished
    } cases[] = {
        {"at the file's rate", 22050, 1, 1.f, 0, false, 1.0},
        {"at the device's usual rate, stereo", 44100, 2, 1.f, 0, false, 1.0},
        {"an octave up", 44100, 2, 2.f, 0, false, 2.0},
        {"an octave down, from ten seconds in", 48000, 2, 0.5f, 10, false, 10.5},
        {"a loop past its end", 44100, 2, 1.f, length - 0.25, true, 0.75},
        {"a loop started beyond its length", 44100, 2, 1.f, length + 5.0, true, 6.0},
        {"a clip near its end", 44100, 2, 1.f, length - 0.25, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = ClipStream::open(kTune, c.rate, c.channels, c.start, c.loop, c.pitch);
        ASSERT_NE(s, nullptr);
        const auto frames = static_cast<std::size_t>(c.rate);
        std::vector<Sint16> out = pull(*s, c.channels, frames);
        if (c.expectAt < 0) {
            EXPECT_TRUE(s->finished());
            const auto sounded = static_cast<std::size_t>(0.25 * c.rate) * static_cast<std::size_t>(c.channels);
            EXPECT_FALSE(silent(std::vector<Sint16>(out.begin(), out.begin() + static_cast<long>(sounded) / 2), 0))
                << "the last quarter second sounds";
            EXPECT_TRUE(silent(out, sounded + static_cast<std::size_t>(c.channels) * 64)) << "then silence";
        } else {
            EXPECT_FALSE(s->finished());
            EXPECT_NEAR(s->seconds(), c.expectAt, 0.01);
            EXPECT_FALSE(silent(out, out.size() - 2048)) << "still sounding at the end";
        }
        EXPECT_LE(s->bufferBytes(), std::size_t{64} << 10) << "a small buffer, whatever the clip's length";
    }
}

// A start mid-file gives the very samples a stream from the start reaches there, on every channel.
TEST(ClipStream, AStartMidFileIsTheSameSoundAsPlayingUpToIt) {
    auto whole = ClipStream::open(kTune, 22050, 2, 0, false, 1.f);
    auto mid = ClipStream::open(kTune, 22050, 2, 3.0, false, 1.f);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(mid, nullptr);
    pull(*whole, 2, 3 * 22050);
    std::vector<Sint16> a = pull(*whole, 2, 4096), b = pull(*mid, 2, 4096);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(silent(a, 0));
    for (std::size_t i = 0; i < a.size(); i += 2) ASSERT_EQ(a[i], a[i + 1]) << "a mono file on both sides";
}

TEST(ClipStream, WhatIsNotOggVorbisIsNotOpened) {
    EXPECT_EQ(ClipStream::open(std::string(RADUGA_SOURCE_DIR) + "/assets/no-such.ogg", 44100, 2, 0, false, 1.f),
              nullptr);
    EXPECT_EQ(ClipStream::open(std::string(RADUGA_SOURCE_DIR) + "/CMakeLists.txt", 44100, 2, 0, false, 1.f), nullptr);
}

}  // namespace
}  // namespace raduga
#endif
