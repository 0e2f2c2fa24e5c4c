#pragma once
// A parent's own voice for the colour names: one recording per colour in the data folder, heard
// instead of the synthesised name wherever the game says a colour's name on its own (the nominative
// clips "voice/<colour>", and the mixing game's result line "voice/painting/mix_<colour>", which
// then says the colour alone) while the switch is on. Case forms inside prompts ("voice/krasni_mn",
// "voice/krasni_rod") and every other line keep the synthesised voice. Nothing leaves the device.
//
// The rule sits under every sound source (install() gives it to the runtime once), so no room,
// game or menu script knows of it.
#include <string>
#include <vector>

#include "frame/MyColors.h"

namespace raduga {

class ParentVoice {
public:
    static constexpr const char* kSwitchKey = "parentVoice";  ///< 1: the recordings are heard
    static constexpr float kMaxSeconds = 3;                   ///< the longest take kept

    /// The colour's file in the data folder ("parent_voice_krasni.wav").
    static std::string fileName(MyColors c);
    /// The nominative clip the recording stands in for ("voice/krasni").
    static std::string clipName(MyColors c);
    /// The mixing game's result line for the colour ("voice/painting/mix_oranjevi").
    static std::string resultClipName(MyColors c);

    static bool on();
    static void setOn(bool on);
    /// The switch was never set: it comes on with the first recording.
    static bool neverSet();
    /// A recording of the colour is in the data folder.
    static bool has(MyColors c);

    /// The colour's recording as a clip, switch or no switch; nullptr when there is none. A file
    /// that cannot be read is set aside (to its name + ".bad") with an error in the log, so the
    /// synthesised name is heard from then on.
    static const SoundClip* recording(MyColors c);

    enum class Outcome { Saved, Empty, Clipped, NotWritten };
    /// Trims, levels and fades a take, then writes it over the colour's file (atomically). Refused
    /// takes leave the old recording as it was.
    static Outcome save(MyColors c, const std::vector<float>& heard, int rate);
    static bool remove(MyColors c);

    /// The stand-in rule: the recording for a nominative colour clip while the switch is on.
    static const SoundClip* standIn(const SoundClip& asked);
    /// Gives standIn to the runtime, for every run of this process.
    static void install();
};

}  // namespace raduga
