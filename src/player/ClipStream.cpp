// Implements a clip played from its file (see ClipStream.h).
#include "player/ClipStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace raduga {

namespace {
// About a tenth of a second of a 44.1 kHz file: a few of the device's buffers.
constexpr std::size_t kBufferFrames = 4096;

// vorbisfile calls this like fread, with the stream as the last argument, while SDL_RWread wants
// it first. A short count or 0 passes straight through as the end of the data.
std::size_t readRw(void* ptr, std::size_t size, std::size_t n, void* rw) {
    return SDL_RWread(static_cast<SDL_RWops*>(rw), ptr, size, n);
}
// SDL_RWseek gives the new offset and vorbisfile expects fseek's 0 or -1, so every valid offset
// becomes 0.
int seekRw(void* rw, ogg_int64_t off, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(rw), off, whence) < 0 ? -1 : 0;
}
int closeRw(void* rw) { return SDL_RWclose(static_cast<SDL_RWops*>(rw)); }
long tellRw(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }
}  // namespace

std::unique_ptr<ClipStream> ClipStream::open(const std::string& path, int deviceRate, int deviceChannels,
                                             double seconds, bool loop, float pitch) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    std::unique_ptr<ClipStream> s(new ClipStream());
    const ov_callbacks io{readRw, seekRw, closeRw, tellRw};
    if (ov_open_callbacks(rw, &s->vf_, nullptr, 0, io) != 0) {
        SDL_RWclose(rw);  // not taken over on failure
        return nullptr;
    }
    // From here the destructor's ov_clear closes rw through closeRw, so the returns below need no
    // cleanup of their own.
    s->vfOpen_ = true;
    const vorbis_info* info = ov_info(&s->vf_, -1);
    if (!info || info->channels < 1 || info->rate < 1 || deviceRate < 1 || deviceChannels < 1) return nullptr;
    s->rate_ = static_cast<int>(info->rate);
    s->channels_ = info->channels;
    s->deviceRate_ = deviceRate;
    s->deviceChannels_ = deviceChannels;
    s->loop_ = loop;
    s->setPitch(pitch);
    s->buf_.resize(kBufferFrames * static_cast<std::size_t>(s->channels_));
    // ov_pcm_total is negative when the length can't be told, hence the `total > 0` tests here and
    // in fill().
    const ogg_int64_t total = s->total_ = ov_pcm_total(&s->vf_, -1);
    auto frame = static_cast<ogg_int64_t>(std::max(0.0, seconds) * s->rate_);
    // A looping clip of 441000 frames at 44100 Hz opened at 12 s starts at 529200 % 441000 =
    // 88200, which is 2 s in.
    if (loop && total > 0) frame %= total;
    if (total > 0 && frame >= total) {
        s->finished_ = true;
    } else if (frame > 0 && ov_pcm_seek(&s->vf_, frame) != 0) {
        return nullptr;
    }
    s->bufStart_ = frame;
    s->at_ = static_cast<double>(frame) / s->rate_;
    return s;
}

ClipStream::~ClipStream() {
    if (vfOpen_) ov_clear(&vf_);
}

bool ClipStream::refill() {
    const auto ch = static_cast<std::size_t>(channels_);
    // Despite its name, `keep` counts the frames dropped from the front. With have_ 4096 and pos_
    // 4095.25, 4095 go, the last frame moves to index 0 and pos_ becomes 0.25, so interpolation
    // carries on across the refill. A fast pitch can push pos_ past have_; the min then drops the
    // whole buffer and leaves the overshoot in pos_.
    const std::size_t keep = std::min(static_cast<std::size_t>(pos_), have_);
    if (keep > 0) {
        std::memmove(buf_.data(), buf_.data() + keep * ch, (have_ - keep) * ch * sizeof(Sint16));
        have_ -= keep;
        pos_ -= static_cast<double>(keep);
        // Moves on by what pos_ lost, so bufStart_ + pos_ still names the same frame of the file.
        bufStart_ += static_cast<ogg_int64_t>(keep);
    }
    const std::size_t before = have_;
    bool readSinceSeek = true;
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    while (have_ < kBufferFrames) {
        int section = 0;
        // ov_read returns bytes, often fewer than asked for, so the loop repeats until the buffer
        // is full.
        const long n =
            ov_read(&vf_, reinterpret_cast<char*>(buf_.data() + have_ * ch),
                    static_cast<int>((kBufferFrames - have_) * ch * sizeof(Sint16)), kBigEndian, 2, 1, &section);
        if (n == OV_HOLE) continue;  // a gap in the data: the next read goes on after it
        if (n < 0) break;
        if (n == 0) {
            // The end: a loop goes on from the start, unless the file gives nothing at all.
            if (!loop_ || !readSinceSeek || ov_pcm_seek(&vf_, 0) != 0) break;
            // A second empty read straight after the rewind ends the loop; without this a file
            // with no samples would spin here forever.
            readSinceSeek = false;
            continue;
        }
        readSinceSeek = true;
        have_ += static_cast<std::size_t>(n) / (ch * sizeof(Sint16));
    }
    return have_ > before;
}

std::size_t ClipStream::fill(Sint16* out, std::size_t frames) {
    const auto dch = static_cast<std::size_t>(deviceChannels_);
    const auto ch = static_cast<std::size_t>(channels_);
    if (finished()) {
        std::memset(out, 0, frames * dch * sizeof(Sint16));
        return 0;
    }
    // File frames per device frame: a 22050 Hz file on a 44100 Hz device at pitch 1 steps by 0.5.
    // The pitch is read once, so a change takes effect at the next call.
    const double step = static_cast<double>(rate_) / deviceRate_ * pitch_.load(std::memory_order_relaxed);
    std::size_t i = 0;
    bool ended = false;
    for (; i < frames; ++i) {
        auto a = static_cast<std::size_t>(pos_);
        // Interpolation needs the frame after the cursor as well. Once refill() adds nothing,
        // `ended` stops it from being called again for each remaining frame, and the last frame is
        // blended with itself.
        if (a + 1 >= have_ && !ended) {
            ended = !refill();
            // refill() shifts the buffer and pos_ with it, so the old index is stale.
            a = static_cast<std::size_t>(pos_);
        }
        if (a >= have_) break;
        const std::size_t b = a + 1 < have_ ? a + 1 : a;
        const auto f = static_cast<float>(pos_ - static_cast<double>(a));
        auto sample = [&](std::size_t c) {
            const float x = buf_[a * ch + c], y = buf_[b * ch + c];
            return x + (y - x) * f;
        };
        Sint16* o = out + i * dch;
        for (std::size_t c = 0; c < dch; ++c) {
            float v = 0;
            // Mono goes to every device channel, a mono device gets the mean of the first two
            // channels, and otherwise channels match by number, with extra device channels left
            // silent.
            if (ch == 1)
                v = sample(0);
            else if (dch == 1)
                v = (sample(0) + sample(1)) * 0.5f;
            else if (c < ch)
                v = sample(c);
            o[c] = static_cast<Sint16>(std::clamp(v, -32768.f, 32767.f));
        }
        pos_ += step;
    }
    // A clip that runs out exactly on the last frame asked for is marked finished only by the next
    // call, which writes no frames.
    if (i < frames) {
        std::memset(out + i * dch, 0, (frames - i) * dch * sizeof(Sint16));
        finished_.store(true, std::memory_order_release);
    }
    double frame = static_cast<double>(bufStart_) + pos_;
    // bufStart_ keeps counting over restarts: frame 450000 of a 441000-frame loop is reported as
    // frame 9000.
    if (loop_ && total_ > 0) frame = std::fmod(frame, static_cast<double>(total_));
    at_.store(frame / rate_, std::memory_order_relaxed);
    return i;
}

}  // namespace raduga
