/*
 * Turns mono samples into a trimmed and levelled take, converts takes to and from 16-bit WAV
 * bytes, and measures the usual voice level of a folder of OGG files. Levels are measured in
 * windows of about 10 ms, and windows at or below a silence threshold are left out, so pauses do
 * not pull a level down. prepareTake cuts to the span of the louder windows, scales it towards a
 * target and fades its ends. It shares speechLevel with medianVoiceLevel, so both work on the same
 * scale.
 */
#include "platform/audio/Recording.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace raduga {

namespace {

constexpr float kFullScale = 0.99f;      // a sample this loud was clipped by the converter
constexpr float kClippedWindow = 0.02f;  // share of clipped samples that marks a window clipped

// A hundredth of a second, 441 samples at 44100. At least 1, because the loops step by it and
// would not move on with 0.
int windowOf(int rate) { return std::max(1, rate / 100); }

float windowRms(const float* p, std::size_t n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(p[i]) * p[i];
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.f;
}

void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}
// Little-endian. The caller must have checked that four bytes follow; the casts through unsigned
// char keep bytes from 0x80 up from spreading their sign into the higher ones.
std::uint32_t get32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t get16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

bool decodeOgg(const std::string& path, Take& out) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1) {
        ov_clear(&vf);
        return false;
    }
    out.rate = static_cast<int>(info->rate);
    out.samples.clear();
    float** pcm = nullptr;
    int section = 0;
    long got = 0;
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0) {
        for (long i = 0; i < got; ++i) {
            float v = 0;
            for (int c = 0; c < info->channels; ++c) v += pcm[c][i];
            out.samples.push_back(v / static_cast<float>(info->channels));
        }
    }
    ov_clear(&vf);
    // Zero is the end of the stream and a negative value a decoding error, so a damaged file is
    // refused even though out already holds the samples before the damage.
    return got == 0;
}

}  // namespace

// Half a second at RMS 0.2 followed by half a second of silence gives 0.2, where a plain RMS over
// the whole would give about 0.14. Returns 0 when no window is above the threshold.
float speechLevel(const std::vector<float>& s, int rate, float silence) {
    const std::size_t w = static_cast<std::size_t>(windowOf(rate));
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t at = 0; at < s.size(); at += w) {
        const std::size_t len = std::min(w, s.size() - at);
        const float r = windowRms(s.data() + at, len);
        if (r <= silence) continue;
        // Turns the window's RMS back into its sum of squares, so a short last window weighs only
        // as much as its samples.
        sum += static_cast<double>(r) * r * static_cast<double>(len);
        n += len;
    }
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.f;
}

TakeFault prepareTake(Take& take, float target, const TakeLimits& lim) {
    if (take.rate <= 0) return TakeFault::Empty;
    // Works on a copy: a take refused with a fault keeps its samples as they were.
    std::vector<float> s = take.samples;
    const auto rate = static_cast<std::size_t>(take.rate);
    s.resize(std::min(s.size(), static_cast<std::size_t>(lim.maxSeconds * static_cast<float>(rate))));
    const std::size_t w = static_cast<std::size_t>(windowOf(take.rate));

    // first starts at the end so that any loud window lowers it. With no loud window last - first
    // would wrap round, which is why speech == 0 is tested first below.
    std::size_t first = s.size(), last = 0, speech = 0, clipped = 0;
    for (std::size_t at = 0; at < s.size(); at += w) {
        const std::size_t len = std::min(w, s.size() - at);
        if (windowRms(s.data() + at, len) <= lim.silence) continue;
        first = std::min(first, at);
        last = at + len;
        ++speech;
        const auto loud = std::count_if(s.begin() + static_cast<std::ptrdiff_t>(at),
                                        s.begin() + static_cast<std::ptrdiff_t>(at + len),
                                        [](float v) { return std::fabs(v) >= kFullScale; });
        // In a window of 480 samples the limit is 9.6, so 10 loud samples mark it clipped and 9 do
        // not.
        if (static_cast<float>(loud) >= kClippedWindow * static_cast<float>(len)) ++clipped;
    }
    if (speech == 0 || static_cast<float>(last - first) < lim.minSeconds * static_cast<float>(rate))
        return TakeFault::Empty;
    if (static_cast<float>(clipped) > lim.clippedShare * static_cast<float>(speech)) return TakeFault::Clipped;

    const auto margin = static_cast<std::size_t>(lim.margin * static_cast<float>(rate));
    // Compared before subtracting, since the sizes are unsigned: speech starting at 300 with a
    // margin of 480 begins the cut at 0.
    const std::size_t from = first > margin ? first - margin : 0;
    const std::size_t to = std::min(s.size(), last + margin);
    std::vector<float> out(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(to));

    const float level = speechLevel(out, take.rate, lim.silence);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    // With target 0.2 and level 0.1 the gain is 2, but a peak of 0.7 limits it to 0.98 / 0.7 =
    // 1.4, and the take stays below its target.
    float gain = level > 0 ? target / level : 1.f;
    if (peak > 0) gain = std::min(gain, 0.98f / peak);  // louder would clip: the peak decides
    for (float& v : out) v *= gain;

    // At most half the take, so the two ramps never overlap. When it comes to 0 the loop is
    // skipped, and with it the division by fade.
    const std::size_t fade = std::min(out.size() / 2, static_cast<std::size_t>(lim.fade * static_cast<float>(rate)));
    for (std::size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= k;
        out[out.size() - 1 - i] *= k;
    }
    take.samples = std::move(out);
    return TakeFault::None;
}

std::string wavBytes(const Take& take) {
    const auto n = static_cast<std::uint32_t>(take.samples.size());
    std::string b;
    b.reserve(44 + 2 * n);
    b += "RIFF";
    // Counts what follows this field: 36 more header bytes and two per sample, so 100 samples give
    // 236 in a file of 244 bytes.
    put32(b, 36 + 2 * n);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<std::uint32_t>(take.rate));
    put32(b, static_cast<std::uint32_t>(take.rate) * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, 2 * n);
    for (float v : take.samples) {
        // Clamped before scaling, because a value beyond full scale would not fit 16 bits and
        // would wrap to the opposite sign.
        const float c = std::clamp(v, -1.f, 1.f) * 32767.f;
        put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c))));
    }
    return b;
}

bool readWav(std::string_view b, Take& out, std::string& err, float maxSeconds) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        err = "not a WAV file";
        return false;
    }
    int channels = 0, rate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = get32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, while
        // adding a huge size to body might on a 32-bit size_t.
        if (size > b.size() - body) {
            err = "the " + std::string(id) + " chunk is cut short";
            return false;
        }
        if (id == "fmt ") {
            // The size test comes first: it guarantees the bytes that the reads up to body + 15
            // need.
            if (size < 16 || get16(b, body) != 1 || get16(b, body + 14) != 16) {
                err = "not 16-bit PCM";
                return false;
            }
            channels = get16(b, body + 2);
            rate = static_cast<int>(get32(b, body + 4));
            if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000) {
                err = "channels or sample rate out of range";
                return false;
            }
        } else if (id == "data") {
            // Frames can only be counted with the channels and rate of an earlier format chunk.
            // out is written after the checks, so a failed read leaves it untouched.
            if (!channels) {
                err = "data before its format";
                return false;
            }
            // Rounds down, dropping an incomplete last frame: 10 bytes of stereo hold 2 frames,
            // and the 2 bytes left over are ignored.
            const std::size_t frames = size / (2u * static_cast<unsigned>(channels));
            if (static_cast<float>(frames) > maxSeconds * static_cast<float>(rate)) {
                err = "longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
                return false;
            }
            out.rate = rate;
            out.samples.assign(frames, 0.f);
            for (std::size_t f = 0; f < frames; ++f) {
                float v = 0;
                for (int c = 0; c < channels; ++c)
                    v += static_cast<float>(static_cast<std::int16_t>(get16(
                             b, body + 2 * (f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c))))) /
                         32768.f;
                out.samples[f] = v / static_cast<float>(channels);
            }
            return true;
        }
        // Chunks start on even offsets, so a 5-byte chunk is followed by a padding byte. Chunks of
        // other kinds are skipped here too.
        at = body + size + (size & 1);
    }
    err = channels ? "no data chunk" : "no format chunk";
    return false;
}

float medianVoiceLevel(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<float> levels;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".ogg") continue;
        Take t;
        if (!decodeOgg(it->path().string(), t)) continue;
        if (float l = speechLevel(t.samples, t.rate); l > 0) levels.push_back(l);
    }
    if (levels.empty()) return 0;
    std::sort(levels.begin(), levels.end());
    const std::size_t mid = levels.size() / 2;
    return levels.size() % 2 ? levels[mid] : (levels[mid - 1] + levels[mid]) / 2;
}

}  // namespace raduga
