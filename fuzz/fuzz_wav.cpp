// WAV files from outside the game (the headless microphone's file) and from its data folder (a
// parent's recordings): what reads is mono samples in -1..1 at a checked rate, and writes back the same.
#include <cmath>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/audio/Recording.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Take t;
    std::string err;
    if (!readWav(bytes, t, err, 2)) return 0;
    if (t.rate < 8000 || t.rate > 192000 || static_cast<float>(t.samples.size()) > 2.f * static_cast<float>(t.rate))
        __builtin_trap();
    for (float v : t.samples)
        if (!std::isfinite(v) || v < -1.f || v > 1.f) __builtin_trap();
    Take back;
    if (!readWav(wavBytes(t), back, err, 2) || back.samples.size() != t.samples.size() || back.rate != t.rate)
        __builtin_trap();
    return 0;
}
