#pragma once
// A grown-up's recording on its way to the data folder: what the microphone heard, trimmed of the
// silence at both ends, levelled to the game's own voice lines and faded in and out so it starts and
// ends without a click. Stored as 16-bit mono WAV, which every mixer plays and we read back exactly.
#include <string>
#include <string_view>
#include <vector>

namespace raduga {

struct Take {
    std::vector<float> samples;  ///< mono, -1..1
    int rate = 44100;            ///< samples per second
};

enum class TakeFault { None, Empty, Clipped };

struct TakeLimits {
    float maxSeconds = 3;       ///< what is kept of a longer take
    float minSeconds = 0.15f;   ///< shorter speech than this is no word
    float silence = 0.01f;      ///< a 10 ms window quieter than this (RMS) is silence
    float margin = 0.03f;       ///< seconds of the quiet kept before and after the speech
    float fade = 0.008f;        ///< seconds of fade at each end
    float clippedShare = 0.5f;  ///< more clipped windows than this share of the speech: refused
};

/// RMS over the 10 ms windows louder than `silence`: the loudness of the speech, not of its pauses.
/// 0 when no window is.
float speechLevel(const std::vector<float>& samples, int rate, float silence = TakeLimits{}.silence);

/// Trims, levels to `targetLevel` (a speechLevel; the peak held under full scale) and fades the take
/// in place. Empty: no word in it (nothing kept); Clipped: the speech is at full scale almost
/// throughout, so levelling cannot mend it. The take is unchanged unless the answer is None.
TakeFault prepareTake(Take& take, float targetLevel, const TakeLimits& limits = {});

/// The take as a 16-bit PCM mono WAV file.
std::string wavBytes(const Take& take);
/// Reads a 16-bit PCM WAV (channels mixed to mono). False with the reason when it is anything else
/// or cut short; a data chunk over `maxSeconds` is refused too.
bool readWav(std::string_view bytes, Take& out, std::string& err, float maxSeconds = 10);

/// The median speechLevel of the OGG files under `folder` (recursively): the level the shipped voice
/// lines are spoken at. 0 when none can be read.
float medianVoiceLevel(const std::string& folder);

}  // namespace raduga
