// Implements the desktop mixer over SDL_mixer (see Mixer.h).
#include "player/Mixer.h"

#include "player/ClipStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Node.h"
#include "platform/runtime/Runtime.h"

namespace raduga {

namespace {
constexpr int kMaxChannels = 128;
// Resampled chunks own their samples here (Mix_QuickLoad_RAW does not copy).
std::map<Mix_Chunk*, std::vector<Uint8>> gOwned;
// Decoded sounds by file and version: a recording made again is a new sound at the same path.
std::string keyOf(const SoundClip& c) { return c.revision ? c.path + "#" + std::to_string(c.revision) : c.path; }

int pitchKey(float pitch) { return std::clamp(static_cast<int>(std::lround(pitch * 20.f)), 1, 80); }
int volumeOf(float level) { return static_cast<int>(std::lround(std::clamp(level, 0.f, 1.f) * MIX_MAX_VOLUME)); }

bool streamed(const SoundClip& c) { return c.kind() == SoundKind::Music || c.length > Mixer::kStreamedOver; }

// The channel's effect: the stream's samples in place of the carrier's silence, before the
// channel's volume is applied.
void writeStream(int /*channel*/, void* samples, int bytes, void* stream) {
    auto* s = static_cast<ClipStream*>(stream);
    s->fill(static_cast<Sint16*>(samples), static_cast<std::size_t>(bytes) / sizeof(Sint16) /
                                               static_cast<std::size_t>(std::max(1, s->deviceChannels())));
}
}  // namespace

bool Mixer::Key::operator<(const Key& o) const {
    return std::tie(obj.index, obj.gen, source, id) < std::tie(o.obj.index, o.obj.gen, o.source, o.id);
}

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "no sound: %s\n", Mix_GetError());
        return;
    }
    int freq = 0, ch = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq, &fmt, &ch);
    freq_ = freq;
    format_ = fmt;
    channels_ = ch;
    Mix_AllocateChannels(32);
    open_ = true;
}

Mixer::~Mixer() {
    if (!open_) return;
    stopAll();
    for (auto& [path, d] : clips_) forget(d);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::forget(Decoded& d) {
    for (auto& [k, c] : d.pitched) {
        gOwned.erase(c);
        Mix_FreeChunk(c);
    }
    d.pitched.clear();
    if (d.chunk) Mix_FreeChunk(d.chunk);
    d.chunk = nullptr;
    decodedBytes_ -= std::min(decodedBytes_, d.bytes);
    d.bytes = 0;
}

void Mixer::trim() {
    if (decodedBytes_ <= decodedBudget_) return;
    // A clip a channel plays (or a view into it does) stays.
    std::set<std::string> playing;
    for (const auto& [k, l] : live_)
        if (l.clip) playing.insert(keyOf(*l.clip));
    std::vector<std::pair<Uint64, std::string>> idle;
    for (const auto& [path, d] : clips_)
        if (d.chunk && !playing.count(path)) idle.emplace_back(d.used, path);
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, path] : idle) {
        if (decodedBytes_ <= decodedBudget_) break;
        auto it = clips_.find(path);
        forget(it->second);
        clips_.erase(it);
    }
}

Mix_Chunk* Mixer::chunkFor(const SoundClip& c, float pitch) {
    auto [it, fresh] = clips_.try_emplace(keyOf(c));
    Decoded& d = it->second;
    d.used = syncs_;
    if (fresh) {
        d.chunk = Mix_LoadWAV(c.path.c_str());
        if (!d.chunk) std::fprintf(stderr, "audio %s: %s\n", c.path.c_str(), Mix_GetError());
        if (d.chunk) d.bytes = d.chunk->alen;
        decodedBytes_ += d.bytes;
    }
    if (!d.chunk) return nullptr;
    int key = pitchKey(pitch);
    if (key == 20 || format_ != AUDIO_S16SYS) return d.chunk;
    if (auto p = d.pitched.find(key); p != d.pitched.end()) return p->second;
    // Linear resampling: playing the samples 'step' apart raises the pitch and shortens the sound.
    double step = key / 20.0;
    const auto* src = reinterpret_cast<const Sint16*>(d.chunk->abuf);
    std::size_t frames = d.chunk->alen / (2u * static_cast<unsigned>(channels_));
    std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<Uint8> buf(outFrames * 2u * static_cast<unsigned>(channels_));
    auto* dst = reinterpret_cast<Sint16*>(buf.data());
    for (std::size_t i = 0; i < outFrames; ++i) {
        double pos = static_cast<double>(i) * step;
        std::size_t a = static_cast<std::size_t>(pos), b = std::min(a + 1, frames - 1);
        double f = pos - static_cast<double>(a);
        for (int ch = 0; ch < channels_; ++ch) {
            double v = src[a * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(ch)] * (1 - f) +
                       src[b * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(ch)] * f;
            dst[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(ch)] = static_cast<Sint16>(v);
        }
    }
    Mix_Chunk* out = Mix_QuickLoad_RAW(buf.data(), static_cast<Uint32>(buf.size()));
    if (!out) return d.chunk;
    gOwned[out] = std::move(buf);
    d.pitched[key] = out;
    d.bytes += out->alen;
    decodedBytes_ += out->alen;
    return out;
}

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

bool Mixer::startStream(const Key& key, const SoundClip& c, float t, float pitch, float level, bool loop) {
    std::unique_ptr<ClipStream> s = ClipStream::open(c.path, freq_, channels_, t, loop, pitch);
    if (!s) return false;
    int ch = -1;
    for (int tries = 0; ch < 0 && tries < 2; ++tries) {
        const int n = Mix_AllocateChannels(-1);
        for (int i = 0; i < n && ch < 0; ++i)
            if (!Mix_Playing(i)) ch = i;
        if (ch < 0 && n < kMaxChannels) Mix_AllocateChannels(std::min(kMaxChannels, n + 16));
    }
    if (ch < 0) return true;  // every channel busy: the sound is dropped, as a chunk's would be
    Mix_Chunk* carrier = Mix_QuickLoad_RAW(s->carrier(), s->carrierBytes());
    if (!carrier) return true;
    // The effect is on the channel before it plays, so its first buffer is already the clip's.
    Mix_Volume(ch, volumeOf(level));
    if (Mix_RegisterEffect(ch, writeStream, nullptr, s.get()) == 0 || Mix_PlayChannel(ch, carrier, -1) < 0) {
        Mix_UnregisterAllEffects(ch);
        Mix_FreeChunk(carrier);
        return true;
    }
    live_[key] = Live{ch, &c, pitch, t, SDL_GetTicks64(), carrier, true, loop, std::move(s)};
    return true;
}

void Mixer::stop(Live& l) {
    // Halting takes the audio lock and removes the channel's effect: the stream is then free to go.
    if (l.channel >= 0 && Mix_GetChunk(l.channel) == l.view) Mix_HaltChannel(l.channel);
    l.channel = -1;
    if (l.view && l.ownsView) Mix_FreeChunk(l.view);  // a view owns no samples
    l.view = nullptr;
    l.stream.reset();
}

void Mixer::stopAll() {
    for (auto& [k, l] : live_) stop(l);
    live_.clear();
}

void Mixer::pauseAll() {
    if (!open_ || !heldByPause_.empty()) return;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch) && !Mix_Paused(ch)) {
            Mix_Pause(ch);
            heldByPause_.push_back(ch);
        }
    }
}

void Mixer::resumeAll() {
    for (int ch : heldByPause_) Mix_Resume(ch);
    heldByPause_.clear();
}

void Mixer::sync(Runtime& rt) {
    if (!open_) return;
    ++syncs_;
    std::set<Key> seen;
    Uint64 now = SDL_GetTicks64();
    // The sources that are on, from the runtime's list: no walk over the whole tree each frame.
    for (SoundPlayer* a : rt.audio().sources()) {
        if (!a->isLive()) continue;
        const Node& o = *a->node();
        for (const SoundPlayer::Voice& v : a->voices()) {
            if (!v.clip) continue;
            float pitch = std::max(0.05f, v.pitch);
            Key key{o.handle(), a, v.id};
            seen.insert(key);
            auto it = live_.find(key);
            bool owned =
                it != live_.end() && it->second.channel >= 0 && Mix_GetChunk(it->second.channel) == it->second.view;
            if (v.paused) {
                // Held where it is; a pause before the sound ever started starts nothing.
                if (owned && !Mix_Paused(it->second.channel)) Mix_Pause(it->second.channel);
                continue;
            }
            if (owned && Mix_Paused(it->second.channel)) Mix_Resume(it->second.channel);
            if (it != live_.end()) {
                Live& l = it->second;
                // The same id with a time well behind where it was: the sound was started again.
                bool jumped = !v.loop && v.time + 0.3f < l.startTime;
                // A stream follows a new pitch as it goes; a decoded clip needs its resampled copy.
                if (!jumped && l.stream) {
                    l.stream->setPitch(pitch);
                    l.pitch = pitch;
                }
                if (!jumped && pitchKey(pitch) == pitchKey(l.pitch)) {
                    if (l.channel >= 0 && Mix_Playing(l.channel) && Mix_GetChunk(l.channel) == l.view)
                        Mix_Volume(l.channel, volumeOf(v.level));
                    l.startTime = std::max(l.startTime, v.time);
                    continue;
                }
                stop(l);
                live_.erase(it);
            }
            float t = v.time;
            if (v.loop && v.clip->length > 0) t = std::fmod(t, v.clip->length);
            if (streamed(*v.clip) && format_ == AUDIO_S16SYS) {
                if (!v.loop && v.clip->length > 0 && t >= v.clip->length) continue;  // already over
                if (startStream(key, *v.clip, t, pitch, v.level, v.loop)) continue;
            }
            Mix_Chunk* full = chunkFor(*v.clip, pitch);
            if (!full) continue;
            std::size_t frameBytes = 2u * static_cast<std::size_t>(channels_);
            std::size_t off = static_cast<std::size_t>(static_cast<double>(t) / pitch * freq_) * frameBytes;
            if (off >= full->alen) continue;  // already over
            Mix_Chunk* view = Mix_QuickLoad_RAW(full->abuf + off, static_cast<Uint32>(full->alen - off));
            if (!view) continue;
            int ch = Mix_PlayChannel(-1, view, v.loop && off == 0 ? -1 : 0);
            if (ch < 0 && Mix_AllocateChannels(-1) < kMaxChannels) {
                Mix_AllocateChannels(std::min(kMaxChannels, Mix_AllocateChannels(-1) + 16));
                ch = Mix_PlayChannel(-1, view, v.loop && off == 0 ? -1 : 0);
            }
            if (ch < 0) {
                Mix_FreeChunk(view);
                continue;
            }
            Mix_Volume(ch, volumeOf(v.level));
            live_[key] = Live{ch, v.clip, pitch, v.time, now, view, true, v.loop, nullptr};
        }
    }
    for (auto it = live_.begin(); it != live_.end();) {
        Live& l = it->second;
        if (!seen.count(it->first)) {
            stop(l);
            it = live_.erase(it);
            continue;
        }
        // A stream that reached its end lets its channel go (its voice may last a frame longer).
        if (l.stream && l.stream->finished()) stop(l);
        // A loop that began mid-clip plays its first pass from a view; then the whole clip loops.
        if (!l.stream && l.loop && l.ownsView && l.channel >= 0 && !Mix_Playing(l.channel)) {
            Mix_Chunk* full = chunkFor(*l.clip, l.pitch);
            Mix_FreeChunk(l.view);
            l.view = full;
            l.ownsView = false;
            l.channel = full ? Mix_PlayChannel(l.channel, full, -1) : -1;
        }
        if (auto d = clips_.find(l.clip->path); d != clips_.end()) d->second.used = syncs_;
        ++it;
    }
    trim();
}

}  // namespace raduga
