// Implements the desktop mixer over SDL's audio device (see Mixer.h).
#include "player/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <tuple>

#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Node.h"
#include "platform/runtime/Runtime.h"
#include "player/ClipStream.h"

namespace raduga {

namespace {
// Plays the voices of the runtime's sound sources by mixing them into one SDL output. Each sync
// compares the voices with live_, which ties a voice to a channel in ch_, and starts, changes or
// stops channels to match. SDL's audio thread runs mix over the same channels, so changes to them
// are made under the device's lock, and the sounding flag tells the game's side when a sound has
// ended. Music and long clips come through a ClipStream owned by live_; the others play from
// samples kept in clips_, which trim holds to a budget where it can.
constexpr int kMaxChannels = 128;
constexpr int kFullVolume = 128;
// Decoded sounds by file and version: a recording made again is a new sound at the same path.
std::string keyOf(const SoundClip& c) { return c.revision ? c.path + "#" + std::to_string(c.revision) : c.path; }

int pitchKey(float pitch) { return std::clamp(static_cast<int>(std::lround(pitch * 20.f)), 1, 80); }
int volumeOf(float level) { return static_cast<int>(std::lround(std::clamp(level, 0.f, 1.f) * kFullVolume)); }

bool streamed(const SoundClip& c) { return c.kind() == SoundKind::Music || c.length > Mixer::kStreamedOver; }

// The device's lock for the length of a change to the channels.
class Locked {
public:
    explicit Locked(SDL_AudioDeviceID dev) : dev_(dev) {
        if (dev_) SDL_LockAudioDevice(dev_);
    }
    ~Locked() {
        if (dev_) SDL_UnlockAudioDevice(dev_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID dev_;
};
}  // namespace

bool Mixer::Key::operator<(const Key& o) const {
    return std::tie(obj.index, obj.gen, source, id) < std::tie(o.obj.index, o.obj.gen, o.source, o.id);
}

// Without a device dev_ stays 0, and sync then returns at once, so the game runs silent.
Mixer::Mixer() : ch_(kMaxChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    // The device runs at the game's own rate, so its clips are mixed as they were recorded and
    // SDL's resampler (not a straight line between samples) brings the mix to the hardware's rate.
    // 512 frames keep a tap's sound within ~23 ms.
    want.freq = kClipRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &Mixer::callback;
    want.userdata = this;
    // Only the channel count may differ from the request; SDL converts the rest itself, so the
    // callback can count on Sint16 samples at kClipRate.
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (dev_ == 0) {
        std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    freq_ = have.freq;
    channels_ = std::max<int>(1, have.channels);
    // Sized for the device's buffer before it starts, so the audio thread never allocates.
    acc_.resize(static_cast<std::size_t>(std::max<int>(have.samples, 1024)) * static_cast<std::size_t>(channels_) * 2);
    scratch_.resize(acc_.size());
    // SDL opens a device paused. Starting it comes last, because the callback uses channels_, acc_
    // and scratch_ from its first run.
    SDL_PauseAudioDevice(dev_, 0);
}

Mixer::~Mixer() {
    if (!dev_) return;
    SDL_CloseAudioDevice(dev_);  // the callback has returned for good after this
    dev_ = 0;
    // The streams in live_ are read by the callback, so they may go only once the device is
    // closed.
    live_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::callback(void* self, Uint8* out, int bytes) {
    static_cast<Mixer*>(self)->mix(reinterpret_cast<Sint16*>(out), static_cast<std::size_t>(bytes) / sizeof(Sint16));
}

void Mixer::mix(Sint16* out, std::size_t samples) {
    const auto chs = static_cast<std::size_t>(channels_);
    // With 512 stereo frames acc_ holds 1024 * 2 * 2 = 4096 samples, so a request for 10000 goes
    // out as 4096, 4096 and 1808. The size is a multiple of the channel count, so no frame is
    // split.
    if (samples > acc_.size()) {  // a device that asks for more than it said: in pieces
        for (std::size_t at = 0; at < samples; at += acc_.size()) mix(out + at, std::min(acc_.size(), samples - at));
        return;
    }
    const std::size_t frames = samples / chs;
    std::fill(acc_.begin(), acc_.begin() + static_cast<std::ptrdiff_t>(samples), 0);
    for (Channel& c : ch_) {
        // A paused channel is skipped without moving pos, so it goes on from the same sample.
        if (c.paused || !c.sounding.load(std::memory_order_relaxed)) continue;
        const int vol = c.volume;
        if (c.stream) {
            c.stream->fill(scratch_.data(), frames);
            for (std::size_t i = 0; i < frames * chs; ++i) acc_[i] += scratch_[i] * vol;
            if (c.stream->finished()) c.sounding.store(false, std::memory_order_release);
            continue;
        }
        std::size_t done = 0;
        while (done < frames) {
            if (c.pos >= c.frames) {
                // The test for zero frames matters for loops: an empty looping clip would
                // otherwise never advance done.
                if (!c.loop || c.frames == 0) {
                    c.sounding.store(false, std::memory_order_release);
                    break;
                }
                c.pos = 0;
            }
            // Copies up to the end of the block or of the clip, whichever is nearer; a short loop
            // goes round several times in one block.
            const std::size_t take = std::min(frames - done, c.frames - c.pos);
            const Sint16* src = c.data + c.pos * chs;
            int* dst = acc_.data() + done * chs;
            for (std::size_t i = 0; i < take * chs; ++i) dst[i] += src[i] * vol;
            c.pos += take;
            done += take;
        }
        // A clip that ends exactly with the block is marked here, which frees its channel without
        // waiting for another callback.
        if (c.pos >= c.frames && !c.loop) c.sounding.store(false, std::memory_order_release);
    }
    // Volumes are scaled by 128 and divided out once, after the sum. Even 128 channels at full
    // level reach 128 * 32768 * 128, about 537 million, which fits an int. Two samples of 20000 at
    // full volume add to 40000 and are cut to 32767.
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<Sint16>(std::clamp(acc_[i] / kFullVolume, -32768, 32767));
    // The tap runs on the audio thread and gets the finished mix; a request split into pieces
    // calls it once for each piece.
    if (tap_) tap_(out, samples, tapUser_);
}

// The lock keeps mix from seeing the new function with the old user pointer.
void Mixer::setTap(Tap tap, void* user) {
    Locked lock(dev_);
    tap_ = tap;
    tapUser_ = user;
}

int Mixer::soundingCount() const {
    int n = 0;
    for (const Channel& c : ch_)
        if (c.sounding.load(std::memory_order_acquire) && !c.paused) ++n;
    return n;
}

std::vector<float> Mixer::soundingLevels() const {
    std::vector<float> out;
    for (const Channel& c : ch_)
        if (c.sounding.load(std::memory_order_acquire) && !c.paused)
            out.push_back(static_cast<float>(c.volume) / kFullVolume);
    return out;
}

void Mixer::forget(Decoded& d) {
    // The counter is unsigned; the min stops it from wrapping below zero.
    decodedBytes_ -= std::min(decodedBytes_, d.bytes);
    d = Decoded{};
}

// Frees the decoded clips that have gone unused longest until the total fits the budget. Clips
// named in live_ are kept even if that leaves it over, because channels read their samples by bare
// pointer.
void Mixer::trim() {
    if (decodedBytes_ <= decodedBudget_) return;
    // A clip a channel plays stays.
    std::set<std::string> playing;
    for (const auto& [k, l] : live_)
        if (l.clip) playing.insert(keyOf(*l.clip));
    std::vector<std::pair<Uint64, std::string>> idle;
    for (const auto& [path, d] : clips_)
        if (!playing.count(path)) idle.emplace_back(d.used, path);
    // Pairs sort by the sync count of last use first, so a clip used at sync 5 goes before one
    // used at sync 9.
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, path] : idle) {
        if (decodedBytes_ <= decodedBudget_) break;
        auto it = clips_.find(path);
        forget(it->second);
        clips_.erase(it);
    }
}

// Tries ClipStream first and reads the clip to its end; what it can't open is loaded as WAV. The
// result is interleaved samples at the device's rate and channel count, ready for mix to add as
// they are.
bool Mixer::decode(const std::string& path, std::vector<Sint16>& out) const {
    const auto chs = static_cast<std::size_t>(channels_);
    if (auto s = ClipStream::open(path, freq_, channels_, 0, false, 1.f)) {
        constexpr std::size_t kPiece = 4096;
        std::vector<Sint16> piece(kPiece * chs);
        for (;;) {
            std::size_t got = s->fill(piece.data(), kPiece);
            out.insert(out.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got * chs));
            // A short piece marks the end: 10000 frames arrive as 4096, 4096 and 1808.
            if (got < kPiece) break;
        }
        out.shrink_to_fit();
        return true;
    }
    // A recording: WAV, converted to the device's format by SDL.
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return false;
    SDL_AudioCVT cvt{};
    bool ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                static_cast<Uint8>(channels_), freq_) >= 0;
    if (ok) {
        // SDL converts in place and may need more room than the input on the way, so the buffer is
        // len_mult times as long.
        std::vector<Uint8> work(static_cast<std::size_t>(len) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(work.data(), buf, len);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        ok = !cvt.needed || SDL_ConvertAudio(&cvt) == 0;
        const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : len;
        if (ok) {
            // Rounds down to whole frames: 7 samples in stereo become 6.
            out.resize(bytes / sizeof(Sint16) / chs * chs);
            std::memcpy(out.data(), work.data(), out.size() * sizeof(Sint16));
        }
    }
    SDL_FreeWAV(buf);
    return ok;
}

// Returns the clip's samples at the given pitch, decoding the file on first use and keeping a copy
// for each pitch key. A failure is remembered in the entry, so the file isn't read again at each
// sync. The vector stays owned by clips_.
const std::vector<Sint16>* Mixer::samplesFor(const SoundClip& c, float pitch) {
    auto [it, fresh] = clips_.try_emplace(keyOf(c));
    Decoded& d = it->second;
    d.used = syncs_;
    if (fresh) {
        d.failed = !decode(c.path, d.samples);
        if (d.failed) std::fprintf(stderr, "audio %s: %s\n", c.path.c_str(), SDL_GetError());
        d.bytes = d.samples.size() * sizeof(Sint16);
        decodedBytes_ += d.bytes;
    }
    if (d.failed) return nullptr;
    int key = pitchKey(pitch);
    if (key == 20) return &d.samples;
    if (auto p = d.pitched.find(key); p != d.pitched.end()) return &p->second;
    // Linear resampling: playing the samples 'step' apart raises the pitch and shortens the sound.
    const auto chs = static_cast<std::size_t>(channels_);
    double step = key / 20.0;
    const Sint16* src = d.samples.data();
    std::size_t frames = d.samples.size() / chs;
    if (frames == 0) return &d.samples;
    // Key 30 gives a step of 1.5, so 44100 frames become 29400.
    auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<Sint16> buf(outFrames * chs);
    for (std::size_t i = 0; i < outFrames; ++i) {
        double pos = static_cast<double>(i) * step;
        // The last frame has no next one to blend with, so b stays on it.
        std::size_t a = static_cast<std::size_t>(pos), b = std::min(a + 1, frames - 1);
        double f = pos - static_cast<double>(a);
        for (std::size_t ch = 0; ch < chs; ++ch)
            buf[i * chs + ch] = static_cast<Sint16>(src[a * chs + ch] * (1 - f) + src[b * chs + ch] * f);
    }
    // Pitched copies count towards the same budget and go when trim drops their clip.
    d.bytes += buf.size() * sizeof(Sint16);
    decodedBytes_ += buf.size() * sizeof(Sint16);
    return &(d.pitched[key] = std::move(buf));
}

// Adds the streams' buffers to the decoded samples; trim's budget doesn't count those buffers.
std::size_t Mixer::decodedBytes() const {
    std::size_t n = decodedBytes_;
    for (const auto& [k, l] : live_)
        if (l.stream) n += l.stream->bufferBytes();
    return n;
}

std::vector<double> Mixer::streamPositions() const {
    std::vector<double> out;
    for (const auto& [k, l] : live_)
        if (l.stream) out.push_back(l.stream->seconds());
    return out;
}

// A paused channel still has sounding set, so it isn't handed to another voice.
int Mixer::freeChannel() const {
    for (int i = 0; i < kMaxChannels; ++i)
        if (!ch_[static_cast<std::size_t>(i)].sounding.load(std::memory_order_acquire)) return i;
    return -1;
}

// Returns false only if the clip can't be opened as a stream, which sends sync on to the decoded
// path.
bool Mixer::startStream(const Key& key, const SoundClip& c, float t, float pitch, float level, bool loop) {
    std::unique_ptr<ClipStream> s = ClipStream::open(c.path, freq_, channels_, t, loop, pitch);
    if (!s) return false;
    const int i = freeChannel();
    if (i < 0) return true;  // every channel busy: the sound is dropped, as a decoded one would be
    Channel& ch = ch_[static_cast<std::size_t>(i)];
    unsigned gen = 0;
    {
        Locked lock(dev_);
        ch.data = nullptr;
        ch.frames = ch.pos = 0;
        // The channel only borrows the stream. Moving the unique_ptr into live_ below leaves the
        // object at the same address.
        ch.stream = s.get();
        ch.volume = volumeOf(level);
        ch.loop = loop;
        ch.paused = false;
        // Each start gives the channel a new number, kept in the Live entry, so an older entry for
        // the same channel no longer matches.
        gen = ++ch.gen;
        ch.sounding.store(true, std::memory_order_release);
    }
    live_[key] = Live{i, gen, &c, pitch, t, loop, std::move(s)};
    return true;
}

void Mixer::stop(Live& l) {
    if (owns(l)) {
        // Under the lock: once it is let go, the audio thread never reads the stream again.
        Locked lock(dev_);
        Channel& c = ch_[static_cast<std::size_t>(l.channel)];
        c.sounding.store(false, std::memory_order_release);
        c.stream = nullptr;
        c.data = nullptr;
        c.paused = false;
    }
    l.channel = -1;
    // The decoder is destroyed only after the channel has dropped its pointer to it.
    l.stream.reset();
}

void Mixer::stopAll() {
    for (auto& [k, l] : live_) stop(l);
    live_.clear();
    heldByPause_.clear();
}

// Records only the channels it pauses itself, so resumeAll leaves alone a voice that was already
// paused on its own.
void Mixer::pauseAll() {
    if (!dev_ || !heldByPause_.empty()) return;
    Locked lock(dev_);
    for (int i = 0; i < kMaxChannels; ++i) {
        Channel& c = ch_[static_cast<std::size_t>(i)];
        if (c.sounding.load(std::memory_order_acquire) && !c.paused) {
            c.paused = true;
            heldByPause_.push_back(i);
        }
    }
}

void Mixer::resumeAll() {
    Locked lock(dev_);
    for (int i : heldByPause_) ch_[static_cast<std::size_t>(i)].paused = false;
    heldByPause_.clear();
}

// A channel may have passed to another voice since, so ownership is checked before its state is
// read.
std::vector<std::string> Mixer::soundingClips() const {
    std::vector<std::string> names;
    for (const auto& [key, l] : live_) {
        if (!l.clip || !owns(l)) continue;
        const Channel& c = ch_[static_cast<std::size_t>(l.channel)];
        if (c.sounding.load(std::memory_order_acquire) && !c.paused) names.push_back(l.clip->name);
    }
    return names;
}

void Mixer::sync(Runtime& rt) {
    if (!dev_) return;
    // Counts syncs; the number serves as the time of last use for trim.
    ++syncs_;
    std::set<Key> seen;
    // The sources that are on, from the runtime's list: no walk over the whole tree each frame.
    for (SoundPlayer* a : rt.audio().sources()) {
        if (!a->isLive()) continue;
        const Node& o = *a->node();
        for (const SoundPlayer::Voice& v : a->voices()) {
            if (!v.clip) continue;
            // The floor matches the lowest pitch key and keeps the division by pitch below away
            // from zero.
            float pitch = std::max(0.05f, v.pitch);
            Key key{o.handle(), a, v.id};
            // Noted before the pause check, or the sweep at the end would stop a paused voice.
            seen.insert(key);
            auto it = live_.find(key);
            bool owned = it != live_.end() && owns(it->second);
            Channel* ch = owned ? &ch_[static_cast<std::size_t>(it->second.channel)] : nullptr;
            if (v.paused) {
                // Held where it is; a pause before the sound ever started starts nothing.
                if (ch && !ch->paused) {
                    Locked lock(dev_);
                    ch->paused = true;
                }
                continue;
            }
            if (ch && ch->paused) {
                Locked lock(dev_);
                ch->paused = false;
                // Taken off the list so a later resumeAll can't release this channel if it has
                // been paused again for another reason.
                std::erase(heldByPause_, it->second.channel);
            }
            if (it != live_.end()) {
                // startTime is raised to the latest time seen. If it is 2.0, a voice now at 0.1
                // was started again, while one at 1.8 is within the 0.3 s margin and plays on.
                Live& l = it->second;
                // The same id with a time well behind where it was: the sound was started again.
                bool jumped = !v.loop && v.time + 0.3f < l.startTime;
                // A stream follows a new pitch as it goes; a decoded clip needs its resampled copy.
                if (!jumped && l.stream) {
                    l.stream->setPitch(pitch);
                    l.pitch = pitch;
                }
                // A stream's l.pitch was just set, so it passes here. A decoded clip goes on while
                // the key is the same: from 1.0 to 1.01 nothing changes, but 1.1 gives key 22 and
                // starts the new copy below.
                if (!jumped && pitchKey(pitch) == pitchKey(l.pitch)) {
                    if (ch && ch->volume != volumeOf(v.level)) {
                        Locked lock(dev_);
                        ch->volume = volumeOf(v.level);
                    }
                    l.startTime = std::max(l.startTime, v.time);
                    continue;
                }
                stop(l);
                live_.erase(it);
            }
            float t = v.time;
            // A loop of 3 s at time 7.5 starts 1.5 s in.
            if (v.loop && v.clip->length > 0) t = std::fmod(t, v.clip->length);
            if (streamed(*v.clip)) {
                if (!v.loop && v.clip->length > 0 && t >= v.clip->length) continue;  // already over
                if (startStream(key, *v.clip, t, pitch, v.level, v.loop)) continue;
            }
            const std::vector<Sint16>* samples = samplesFor(*v.clip, pitch);
            if (!samples) continue;
            const std::size_t frames = samples->size() / static_cast<std::size_t>(channels_);
            // Turns clip time into a place in the resampled copy, which is shorter at a higher
            // pitch: 3 s at pitch 1.5 is 2 s in, or 88200 frames at 44100.
            const auto off = static_cast<std::size_t>(static_cast<double>(t) / pitch * freq_);
            if (off >= frames) continue;  // already over
            const int i = freeChannel();
            // No entry is made in live_, so the next sync tries again from the voice's time by
            // then.
            if (i < 0) continue;
            Channel& c = ch_[static_cast<std::size_t>(i)];
            unsigned gen = 0;
            {
                Locked lock(dev_);
                c.data = samples->data();
                c.frames = frames;
                c.pos = off;
                c.stream = nullptr;
                c.volume = volumeOf(v.level);
                c.loop = v.loop;
                c.paused = false;
                gen = ++c.gen;
                c.sounding.store(true, std::memory_order_release);
            }
            live_[key] = Live{i, gen, v.clip, pitch, v.time, v.loop, nullptr};
        }
    }
    // Stops what no voice asked for in this sync. A sound that ended while its voice remains keeps
    // its entry, so it isn't taken for a new one and played again.
    for (auto it = live_.begin(); it != live_.end();) {
        Live& l = it->second;
        if (!seen.count(it->first)) {
            stop(l);
            it = live_.erase(it);
            continue;
        }
        // A stream that reached its end lets its decoder go (its voice may last a frame longer).
        if (l.stream && l.stream->finished()) stop(l);
        if (auto d = clips_.find(keyOf(*l.clip)); d != clips_.end()) d->second.used = syncs_;
        ++it;
    }
    // Comes last, when ended voices have left live_ and no longer protect their clips.
    trim();
}

}  // namespace raduga
