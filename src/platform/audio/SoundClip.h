#pragma once
// A sound asset: an OGG file under assets/audio (or a recording in the data folder); its length
// comes from the file.
#include <functional>
#include <string>
#include <string_view>

namespace raduga {

/// What a sound is to the listener, for the master levels: the background tunes (assets/audio/music),
/// speech (assets/audio/voice) and every other sound.
enum class SoundKind { Music, Voice, Effects };
inline constexpr int kSoundKindCount = 3;

struct SoundClip {
    static constexpr const char* kPrefix = "audio";
    std::string name;  ///< "voice/krasny" for assets/audio/voice/krasny.ogg
    std::string path;
    float length = 0;  ///< seconds at pitch 1
    /// Counts the versions of a file that changes while the game runs (a recording made again), so
    /// a mixer that keeps decoded sounds by path knows the old one from the new; 0 for assets.
    unsigned revision = 0;

    /// The kind by the clip's folder: "music/..." and "voice/..." by name, anything else an effect.
    static SoundKind kindOf(std::string_view name);
    SoundKind kind() const { return kindOf(name); }

    /// The length of an OGG file in seconds; false when it cannot be read.
    static bool lengthOf(const std::string& path, float& seconds);
};

/// What a source plays when asked for a clip: another clip (the parent's own recording of a colour's
/// name), or nullptr for the clip itself. One rule for the whole game, set when it registers.
using ClipStandIn = std::function<const SoundClip*(const SoundClip& asked)>;

}  // namespace raduga
