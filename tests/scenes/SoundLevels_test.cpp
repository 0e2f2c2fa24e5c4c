// How loud the committed sounds are against the voice lines, measured from the files as the mixer
// plays them: feedback stays gentle and the voice stands above the music.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/FonovayaMusica.h"

namespace {

const std::string kAudio = std::string(RADUGA_SOURCE_DIR) + "/assets/audio/";

// RMS level of the whole clip in dB of full scale, as `sox FILE -n stats` reports it.
double rmsDb(const std::string& path) {
    OggVorbis_File vf;
    EXPECT_EQ(ov_fopen(path.c_str(), &vf), 0) << path;
    double sum = 0;
    long long n = 0;
    char buf[8192];
    int section = 0;
    for (long got; (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;) {
        const auto* s = reinterpret_cast<const short*>(buf);
        for (long i = 0; i < got / 2; ++i, ++n) sum += static_cast<double>(s[i]) * s[i];
    }
    ov_clear(&vf);
    EXPECT_GT(n, 0) << path;
    return n ? 20 * std::log10(std::sqrt(sum / static_cast<double>(n)) / 32768.0) : -200;
}

double medianVoiceDb() {
    std::vector<double> levels;
    for (const auto& e : std::filesystem::recursive_directory_iterator(kAudio + "voice"))
        if (e.path().extension() == ".ogg") levels.push_back(rmsDb(e.path().string()));
    EXPECT_GE(levels.size(), 10u);
    std::sort(levels.begin(), levels.end());
    return levels.empty() ? 0 : levels[levels.size() / 2];
}

TEST(SoundLevels, AWrongAnswerIsASoftBoopWellUnderTheVoice) {
    double voice = medianVoiceDb();
    double wrong = rmsDb(kAudio + "sfx/error.ogg");
    EXPECT_LE(wrong, voice - 10) << "wrong answer " << wrong << " dB, median voice line " << voice << " dB";
}

TEST(SoundLevels, TheMenuTuneSitsAboutTenDecibelsUnderTheVoice) {
    double voice = medianVoiceDb();
    // Heard through the music player's own volume, which stays as it is.
    double music = rmsDb(kAudio + "music/fon.ogg") + 20 * std::log10(raduga::FonovayaMusica::kMenuVolume);
    EXPECT_NEAR(voice - music, 10, 2) << "music " << music << " dB as played, median voice line " << voice << " dB";
}

}  // namespace
