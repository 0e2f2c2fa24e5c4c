#pragma once
// Advances every audio source on the game clock (frame step 9), and keeps the master level of each
// kind of sound (music, voice, effects): the level a grown-up chose, over whatever the scripts set.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/LiveList.h"

namespace raduga {
class World;
class SoundPlayer;
class PrefsFile;
class SoundSystem {
public:
    explicit SoundSystem(World& w) : world_(w) {}
    void step(float dt);
    // Called by the sources as they come on and go off.
    void switched(SoundPlayer& a, bool on);
    /// The sources that are on, in the order they came on (what a mixer plays from); valid until one
    /// comes on or goes off.
    const std::vector<SoundPlayer*>& sources();

    /// The master level of a kind, 0..1 (1 unless set): a sound is heard at its source's volume times it.
    float master(SoundKind k) const { return masters_[static_cast<int>(k)]; }
    /// Sets a kind's master level, clamped to 0..1; a value that is not finite is ignored.
    void setMaster(SoundKind k, float level);
    /// The preference key a kind's level is kept under: "volumeMusic", "volumeVoice", "volumeEffects".
    static const char* prefKey(SoundKind k);
    /// Takes the stored levels: a missing, non-numeric or non-finite one is 1, the rest clamped to 0..1.
    void applyStored(const PrefsFile& prefs);

    /// Sets the one stand-in rule; returns the one it replaces (tests put it back).
    static ClipStandIn setStandIn(ClipStandIn s) { return std::exchange(standIn_(), std::move(s)); }
    /// The clip heard for `asked`: its stand-in if there is one, else `asked` (nullptr stays nullptr).
    static const SoundClip* heardFor(const SoundClip* asked);

    /// A speech clip from the 16-bit WAV at `path` (named "voice/" + its file name), read again
    /// when the file has changed; nullptr with the reason when it is missing or cannot be read.
    /// Every version stays valid for the run, so a sound that is playing keeps its clip.
    const SoundClip* recording(const std::string& path, std::string& err);

private:
    [[maybe_unused]] World& world_;
    LiveList<SoundPlayer> live_;
    float masters_[kSoundKindCount] = {1, 1, 1};
    static ClipStandIn& standIn_() {
        static ClipStandIn s;
        return s;
    }
    struct Loaded {
        std::uintmax_t size = 0;
        std::int64_t stamp = 0;
        const SoundClip* clip = nullptr;  // null: the file was unreadable as it stands
        std::string err;
    };
    std::map<std::string, Loaded> recordings_;
    std::vector<std::unique_ptr<SoundClip>> versions_;
};
}  // namespace raduga
