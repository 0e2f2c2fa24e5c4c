#include "platform/audio/SoundSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Trace.h"
#include "platform/services/PrefsFile.h"

namespace raduga {

namespace {
// By SoundKind: the trace's name of a kind, and the preference key of its level.
constexpr const char* kKindNames[kSoundKindCount] = {"music", "voice", "effects"};
constexpr const char* kPrefKeys[kSoundKindCount] = {"volumeMusic", "volumeVoice", "volumeEffects"};
}  // namespace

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
        setMaster(k, std::isfinite(v) ? v : 1.f);
    }
}

}  // namespace raduga
