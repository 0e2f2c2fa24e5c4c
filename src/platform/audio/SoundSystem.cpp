#include "platform/audio/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/Recording.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Trace.h"
#include "platform/services/PrefsFile.h"

namespace raduga {

namespace {
// By SoundKind: the trace's name of a kind, and the preference key of its level.
constexpr const char* kKindNames[kSoundKindCount] = {"music", "voice", "effects"};
constexpr const char* kPrefKeys[kSoundKindCount] = {"volumeMusic", "volumeVoice", "volumeEffects"};
}  // namespace

const SoundClip* SoundSystem::heardFor(const SoundClip* asked) {
    if (!asked || !standIn_()) return asked;
    const SoundClip* s = standIn_()(*asked);
    return s ? s : asked;
}

const SoundClip* SoundSystem::recording(const std::string& path, std::string& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        err = path + ": no such recording";
        return nullptr;
    }
    const std::int64_t stamp = fs::last_write_time(path, ec).time_since_epoch().count();
    Loaded& l = recordings_[path];
    // A failure to parse is remembered as well, so a bad file is not read again until its size or
    // time changes. A fresh entry has neither clip nor error and so never matches.
    if (l.size == size && l.stamp == stamp && (l.clip || !l.err.empty())) {
        err = l.err;
        return l.clip;
    }
    // Only the entry is replaced; the old clip lives on in versions_.
    l = Loaded{size, stamp, nullptr, {}};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Take take;
    std::string why;
    if (!in || !readWav(bytes.str(), take, why)) {
        l.err = err = path + ": " + (why.empty() ? "cannot be read" : why);
        return nullptr;
    }
    auto c = std::make_unique<SoundClip>();
    // The prefix makes kindOf() answer Voice, so the voice master level applies.
    c->name = "voice/" + fs::path(path).filename().string();
    c->path = path;
    c->length = static_cast<float>(take.samples.size()) / static_cast<float>(take.rate);
    c->revision = static_cast<unsigned>(versions_.size() + 1);
    l.clip = c.get();
    versions_.push_back(std::move(c));
    return l.clip;
}

void SoundSystem::switched(SoundPlayer& a, bool on) {
    if (on)
        live_.add(&a);
    else
        live_.remove(&a);
}

void SoundSystem::step(float dt) {
    // Advancing a source calls no game code, so the list cannot change under the loop.
    for (SoundPlayer* a : live_.compacted())
        if (a->isLive()) a->advance(dt);
}

const std::vector<SoundPlayer*>& SoundSystem::sources() { return live_.compacted(); }

void SoundSystem::setMaster(SoundKind k, float level) {
    // std::clamp passes NaN through, so it has to be stopped first.
    if (!std::isfinite(level)) return;
    float& m = masters_[static_cast<int>(k)];
    level = std::clamp(level, 0.f, 1.f);
    if (m == level) return;
    m = level;
    if (tracing()) trace("master", nullptr, {{"kind", kKindNames[static_cast<int>(k)]}, {"value", level}});
}

const char* SoundSystem::prefKey(SoundKind k) { return kPrefKeys[static_cast<int>(k)]; }

void SoundSystem::applyStored(const PrefsFile& prefs) {
    for (int i = 0; i < kSoundKindCount; ++i) {
        const auto k = static_cast<SoundKind>(i);
        const float v = prefs.getFloat(prefKey(k), 1.f);
        // setMaster() ignores a non-finite level, which would leave the earlier one standing
        // instead of 1.
        setMaster(k, std::isfinite(v) ? v : 1.f);
    }
}

}  // namespace raduga
