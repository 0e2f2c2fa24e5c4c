// Takes on their way to the data folder: trimmed, levelled, faded, or refused; WAV in and out; the
// level of the shipped voice. The sounds are made by sox, as a microphone would hand them over.
#include "platform/audio/Recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestRuntime.h"

using namespace raduga;

namespace {

// Reads a whole file as raw bytes; binary mode keeps line-end translation from changing them. A
// file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A sound made by sox ("synth ..." effects after -n), read back as a take.
Take soxTake(const std::string& dir, const std::string& effects) {
    const std::string f = dir + "/take.wav";
    const std::string cmd = "sox -n -r 44100 -b 16 -c 1 " + f + " " + effects + " 2>/dev/null";
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so do
    // not compile in a function that returns a Take.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Take t;
    std::string err;
    EXPECT_TRUE(readWav(slurp(f), t, err)) << err;
    // Each take is written under the same name, so the file is cleared away before the folder is
    // used for the next one.
    std::filesystem::remove(f);
    return t;
}

// The largest sample whatever its sign, or 0 when there are no samples.
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Quiet, a 0.8 s word at -20 dBFS, quiet: the word is what stays, at the level asked for.
constexpr const char* kWord = "synth 0.5 sine 0 : synth 0.8 sine 220 gain -20 : synth 0.7 sine 0";

TEST(Recording, TrimsTheQuietEndsLevelsTheWordAndFadesIt) {
    const std::string dir = test::tempDir("take");
    Take t = soxTake(dir, kWord);
    // The three parts add up to 0.5 + 0.8 + 0.7 = 2 s. Checking that first shows that the trimming
    // below has something to cut.
    ASSERT_NEAR(static_cast<float>(t.samples.size()) / 44100.f, 2.0f, 0.01f);
    ASSERT_EQ(prepareTake(t, 0.1f), TakeFault::None);
    const float seconds = static_cast<float>(t.samples.size()) / 44100.f;
    EXPECT_NEAR(seconds, 0.8f + 2 * TakeLimits{}.margin, 0.02f) << "the word and its margins";
    // A sine at -20 dBFS peaks at 0.1 and has an RMS of about 0.071, so the word has to be raised
    // by about 1.41 to reach 0.1.
    EXPECT_NEAR(speechLevel(t.samples, t.rate), 0.1f, 0.003f);
    EXPECT_LT(std::fabs(t.samples.front()), 1e-4f) << "faded in";
    EXPECT_LT(std::fabs(t.samples.back()), 1e-4f) << "faded out";
    // A level the word's peak cannot reach without clipping: the peak decides.
    Take loud = soxTake(dir, kWord);
    // At an RMS of 0.9 a sine would peak near 1.27, past full scale. The take is not refused; it
    // is raised only until its peak is about 0.98.
    ASSERT_EQ(prepareTake(loud, 0.9f), TakeFault::None);
    EXPECT_LE(peak(loud.samples), 0.981f);
    EXPECT_GT(peak(loud.samples), 0.97f);
    std::filesystem::remove_all(dir);
}

TEST(Recording, RefusesTakesWithNoWordOrClippedThroughout) {
    const std::string dir = test::tempDir("take");
    struct Case {
        const char* what;
        std::string effects;
        TakeFault want;
    };
    // The cases stand on both sides of the limits: the click has sound but only for 0.05 s, and
    // the clipped burst fills just 0.1 s of a 1.5 s take that is otherwise good.
    const Case cases[] = {
        {"silence", "synth 2 sine 0", TakeFault::Empty},
        {"a hiss under the silence line", "synth 2 whitenoise gain -50", TakeFault::Empty},
        {"a click, no word", "synth 1 sine 0 : synth 0.05 sine 440 : synth 1 sine 0", TakeFault::Empty},
        {"shouted into the microphone", "synth 1 sine 220 gain 12 : synth 0.2 sine 0", TakeFault::Clipped},
        {"a word with one clipped burst is kept",
         "synth 0.3 sine 0 : synth 0.8 sine 220 gain -20 : synth 0.1 square 220 : synth 0.3 sine 0", TakeFault::None},
        {"a word past 3 s is cut, not refused", "synth 0.2 sine 0 : synth 4 sine 220 gain -20", TakeFault::None},
    };
    for (const Case& c : cases) {
        Take t = soxTake(dir, c.effects);
        // prepareTake works on the take in place, so a copy is needed to show that a refusal
        // changed nothing.
        const std::vector<float> before = t.samples;
        EXPECT_EQ(prepareTake(t, 0.1f), c.want) << c.what;
        if (c.want != TakeFault::None)
            EXPECT_EQ(t.samples, before) << c.what << ": a refused take is left as it was";
        else
            EXPECT_LE(static_cast<float>(t.samples.size()) / 44100.f, TakeLimits{}.maxSeconds + 1e-3f) << c.what;
    }
    std::filesystem::remove_all(dir);
}

TEST(Recording, WavRoundTripAndFilesThatAreNoRecording) {
    // Both ends of the sample range and a rate other than the usual 44100, so a reader that
    // ignored the stored rate would be noticed.
    Take t{{0.f, 0.5f, -0.5f, 1.f, -1.f}, 22050};
    const std::string b = wavBytes(t);
    Take back;
    std::string err;
    ASSERT_TRUE(readWav(b, back, err)) << err;
    EXPECT_EQ(back.rate, 22050);
    ASSERT_EQ(back.samples.size(), t.samples.size());
    // One step of a 16-bit sample is about 0.00003, so the tolerance leaves room for rounding but
    // not for a wrong scale.
    for (std::size_t i = 0; i < t.samples.size(); ++i) EXPECT_NEAR(back.samples[i], t.samples[i], 1e-4f);

    std::string eightBit = b;
    // In a plain WAV header this is the low byte of a little-endian field, so changing one byte
    // turns 16 into 8.
    eightBit[34] = 8;  // bits per sample
    std::string longer = wavBytes(Take{std::vector<float>(44100 * 3, 0.f), 44100});
    struct Case {
        const char* what;
        std::string bytes;
        float maxSeconds;
    };
    // The first 12 bytes are just the RIFF header, so the fourth case ends before any chunk. In
    // the second, the sound data is 3 bytes shorter than its chunk says. The last is a good file
    // of 3 s against a limit of 2.
    const Case bad[] = {{"not RIFF", "OggS" + b.substr(4), 10},
                        {"cut short", b.substr(0, b.size() - 3), 10},
                        {"8-bit", eightBit, 10},
                        {"no chunks", b.substr(0, 12), 10},
                        {"longer than allowed", longer, 2}};
    for (const Case& c : bad) {
        // Emptied for each case, or the message from the case before would pass for this one's.
        err.clear();
        EXPECT_FALSE(readWav(c.bytes, back, err, c.maxSeconds)) << c.what;
        EXPECT_FALSE(err.empty()) << c.what;
    }
}

TEST(Recording, VoiceLevelIsTheMedianOfTheLines) {
    const std::string dir = test::tempDir("voice");
    std::filesystem::create_directories(dir + "/sub");
    // Three lines at -26, -20 and -14 dBFS (one in a subfolder) and a file that is no OGG.
    const char* gains[] = {"-26", "-20", "-14"};
    const char* where[] = {"/a.ogg", "/b.ogg", "/sub/c.ogg"};
    // Writes one line per gain, each with quiet in front, so the level has to come from the
    // sounding part and not from the whole file.
    for (int i = 0; i < 3; ++i) {
        const std::string cmd = std::string("sox -n -r 44100 -c 1 ") + dir + where[i] +
                                " synth 0.2 sine 0 : synth 0.6 sine 300 gain " + gains[i] + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    std::ofstream(dir + "/broken.ogg") << "not a sound";
    const float l = medianVoiceLevel(dir);
    // The levels are about 0.035, 0.071 and 0.141. Their mean, 0.082, would fall outside the
    // tolerance, and so would a median that counted the broken file as silence.
    EXPECT_NEAR(l, 0.1f * 0.7071f, 0.004f) << "a -20 dBFS sine's RMS";
    // A folder that does not exist gives 0 and no failure.
    EXPECT_EQ(medianVoiceLevel(dir + "/none"), 0.f);
    std::filesystem::remove_all(dir);
}

}  // namespace
