// How the committed sounds are heard against the voice lines, measured from the files as the mixer
// plays them: every effect at the voice's level (the wrong answer a soft boop under it), the voice
// above the music, and no clip that clicks where it starts, stops or loops.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "frame/FonovayaMusica.h"

namespace {

namespace fs = std::filesystem;

const std::string kAudio = std::string(RADUGA_SOURCE_DIR) + "/assets/audio/";
const std::string kScenes = std::string(RADUGA_SOURCE_DIR) + "/assets/scenes/";

// How far an effect may sit from the median voice line, and how far under it the wrong answer stays.
constexpr double kEffectSpreadDb = 6;
constexpr double kWrongAnswerUnderDb = 10;
// The ends of a clip: this long, and no louder than this (-34 dBFS), or the mixer starts or
// stops it on a step that is heard as a click.
constexpr double kEdgeSeconds = 0.002;
constexpr double kEdgeMax = 0.02;
// A loop's last sample runs into its first: a jump between them larger than this clicks.
constexpr double kSeamMax = 0.03;

struct Decoded {
    std::vector<float> samples;  ///< the first channel, full scale 1
    long rate = 0;
    double rmsDb = -200;  ///< as `sox FILE -n stats` reports it
};

Decoded decode(const std::string& path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        ADD_FAILURE() << path << ": not an Ogg Vorbis file";
        return d;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 1;
    d.rate = info ? info->rate : 0;
    double sum = 0;
    long long n = 0;
    char buf[8192];
    int section = 0;
    for (long got; (got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;) {
        const auto* s = reinterpret_cast<const short*>(buf);
        for (long i = 0; i < got / 2; ++i, ++n) {
            sum += static_cast<double>(s[i]) * s[i];
            if (i % channels == 0) d.samples.push_back(static_cast<float>(s[i]) / 32768.f);
        }
    }
    ov_clear(&vf);
    EXPECT_GT(n, 0) << path;
    if (n) d.rmsDb = 20 * std::log10(std::sqrt(sum / static_cast<double>(n)) / 32768.0);
    return d;
}

// Every clip under assets/audio, decoded once, by its path under it ("sfx/pop.ogg").
const std::map<std::string, Decoded>& clips() {
    static const std::map<std::string, Decoded> all = [] {
        std::map<std::string, Decoded> m;
        for (const auto& e : fs::recursive_directory_iterator(kAudio))
            if (e.path().extension() == ".ogg")
                m.emplace(fs::relative(e.path(), kAudio).generic_string(), decode(e.path().string()));
        return m;
    }();
    return all;
}

bool under(const std::string& name, const std::string& folder) { return name.rfind(folder, 0) == 0; }

double medianVoiceDb() {
    std::vector<double> levels;
    for (const auto& [name, d] : clips())
        if (under(name, "voice/")) levels.push_back(d.rmsDb);
    EXPECT_GE(levels.size(), 10u);
    std::sort(levels.begin(), levels.end());
    return levels.empty() ? 0 : levels[levels.size() / 2];
}

void findLoops(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (j.value("type", "") == "SoundPlayer" && j.value("loop", false) && j.contains("clip") &&
            j["clip"].is_string()) {
            const std::string clip = j["clip"];
            if (under(clip, "audio:")) out.insert(clip.substr(6) + ".ogg");
        }
        for (const auto& [k, v] : j.items()) findLoops(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) findLoops(v, out);
    }
}

// The clips some scene plays on a loop, and the menu tune, which the music player loops.
std::set<std::string> loopedClips() {
    std::set<std::string> loops{"music/fon.ogg"};
    for (const auto& e : fs::directory_iterator(kScenes)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        findLoops(nlohmann::json::parse(in), loops);
    }
    return loops;
}

// The loudest sample within `seconds` of the start (or of the end).
double edgePeak(const Decoded& d, double seconds, bool atEnd) {
    const auto n = std::min(d.samples.size(), static_cast<std::size_t>(seconds * static_cast<double>(d.rate)));
    double peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float s = atEnd ? d.samples[d.samples.size() - 1 - i] : d.samples[i];
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return peak;
}

TEST(SoundLevels, EveryEffectSitsAtTheVoicesLevel) {
    const double voice = medianVoiceDb();
    int effects = 0;
    for (const auto& [name, d] : clips()) {
        if (!under(name, "sfx/") || name == "sfx/error.ogg") continue;
        ++effects;
        EXPECT_NEAR(d.rmsDb, voice, kEffectSpreadDb)
            << "assets/audio/" << name << ": " << d.rmsDb << " dB RMS, median voice line " << voice << " dB";
    }
    EXPECT_GT(effects, 0) << "no effects found under " << kAudio << "sfx";
}

TEST(SoundLevels, AWrongAnswerIsASoftBoopWellUnderTheVoice) {
    const double voice = medianVoiceDb();
    const auto it = clips().find("sfx/error.ogg");
    ASSERT_NE(it, clips().end());
    EXPECT_LE(it->second.rmsDb, voice - kWrongAnswerUnderDb)
        << "wrong answer " << it->second.rmsDb << " dB, median voice line " << voice << " dB";
}

TEST(SoundLevels, TheMenuTuneSitsAboutTenDecibelsUnderTheVoice) {
    const double voice = medianVoiceDb();
    const auto it = clips().find("music/fon.ogg");
    ASSERT_NE(it, clips().end());
    // Heard through the music player's own volume, which stays as it is.
    const double music = it->second.rmsDb + 20 * std::log10(raduga::FonovayaMusica::kMenuVolume);
    EXPECT_NEAR(voice - music, 10, 2) << "music " << music << " dB as played, median voice line " << voice << " dB";
}

TEST(SoundLevels, NoClipStartsOrStopsOnAStep) {
    const std::set<std::string> loops = loopedClips();
    for (const auto& [name, d] : clips()) {
        if (loops.count(name) && !under(name, "music/")) continue;  // a loop joins itself: see below
        EXPECT_LE(edgePeak(d, kEdgeSeconds, false), kEdgeMax) << "assets/audio/" << name << " starts on a step";
        EXPECT_LE(edgePeak(d, kEdgeSeconds, true), kEdgeMax) << "assets/audio/" << name << " stops on a step";
    }
}

TEST(SoundLevels, LoopsRunOnWithoutAJump) {
    const std::set<std::string> loops = loopedClips();
    EXPECT_GT(loops.size(), 1u) << "no scene plays a clip on a loop";
    for (const std::string& name : loops) {
        const auto it = clips().find(name);
        ASSERT_NE(it, clips().end()) << "a scene loops assets/audio/" << name << ", which is not there";
        const std::vector<float>& s = it->second.samples;
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_LE(std::fabs(s.back() - s.front()), kSeamMax)
            << "assets/audio/" << name << " jumps from " << s.back() << " to " << s.front() << " where it loops";
    }
}

}  // namespace
