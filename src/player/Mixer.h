#pragma once
// Plays what the audio sources' state says, on SDL's audio device. Each frame it reconciles: a voice
// (SoundPlayer::voices(): the clip and each one-shot, by its id) that appeared starts on a free
// channel at the voice's time, one that is gone stops, the volume follows, a paused one holds
// its channel paused and resumes where it was. A voice whose time jumps away from where the mixer has it
// playing (a restart under the same id) is restarted there. A voice sounds at its level (the source's
// volume times the master level of its clip's kind), so a grown-up's setting never touches the scripts'.
//
// The channels are mixed here, in the device's callback: a few voices at a time need no mixing
// library, and the one SDL offers brings a dozen libraries (synthesisers, tracker formats) that
// every start would load for nothing. Changes to a channel are made under the device's lock.
//
// Pitch: the decoded clip is resampled once per pitch (quantised to 1/20) and kept; a pitch of 1
// plays the decoded clip itself.
//
// Long clips (the music, anything over kStreamedOver seconds) play from their file: the channel
// pulls its samples from a ClipStream, so memory holds the decoder and a small buffer, not the
// decoded tune. The stream seeks to the voice's time, loops by itself, and follows a new pitch
// without a restart.
//
// Decoded short clips are kept for the next time they sound, within a budget: past it, the clips used
// longest ago that nothing plays go.
#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace raduga {

class ClipStream;
class Runtime;
struct SoundClip;

class Mixer {
public:
    /// Clips longer than this (seconds) are played from their file rather than decoded whole.
    static constexpr float kStreamedOver = 8;
    /// The rate every clip the game ships is made at, and the one the mix runs at.
    static constexpr int kClipRate = 22050;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// False when no sound device could be opened (the game then runs silent).
    bool ok() const { return dev_ != 0; }
    /// Brings the channels in line with every audio source of rt.
    void sync(Runtime& rt);
    void stopAll();
    /// The app went to the background: every sounding channel holds where it is.
    void pauseAll();
    /// Back in front: the channels pauseAll held sound on; those the game itself paused stay paused.
    void resumeAll();
    /// Sounds the mixer follows (paused ones included), and channels sounding now.
    int playingCount() const { return static_cast<int>(live_.size()); }
    int soundingCount() const;
    /// The names of the clips on the channels sounding now (not paused).
    std::vector<std::string> soundingClips() const;
    /// Bytes of decoded sound kept (pitched copies and the streams' buffers included), and the
    /// budget the decoded short clips are held to.
    std::size_t decodedBytes() const;
    void setDecodedBudget(std::size_t bytes) { decodedBudget_ = bytes; }
    /// Seconds into its file of each clip playing from its file, in no set order.
    std::vector<double> streamPositions() const;
    /// The level (0..1) of each channel sounding now, in no set order.
    std::vector<float> soundingLevels() const;
    /// Called on the audio thread with each buffer as it goes to the device (signed 16-bit samples).
    using Tap = void (*)(const Sint16* samples, std::size_t count, void* user);
    void setTap(Tap tap, void* user);

private:
    struct Key {
        ObjRef obj;
        const void* source;
        unsigned id;
        bool operator<(const Key& o) const;
    };
    /// A channel as the audio thread plays it. `sounding` is cleared by that thread at a clip's
    /// end; everything else changes on the main thread under the device's lock.
    struct Channel {
        const Sint16* data = nullptr;  // decoded samples at the device's format, or null for a stream
        std::size_t frames = 0, pos = 0;
        ClipStream* stream = nullptr;
        int volume = 0;  // 0..kFullVolume
        bool loop = false, paused = false;
        std::atomic<bool> sounding{false};  // started and not yet over (paused or not)
        unsigned gen = 0;                   // counts the sounds started on it
    };
    struct Live {
        int channel;
        unsigned gen;  // the channel's sound while it is this one's
        const SoundClip* clip;
        float pitch;
        float startTime;  // the voice's time when started
        bool loop;
        std::unique_ptr<ClipStream> stream;  // a clip played from its file
    };
    struct Decoded {
        std::vector<Sint16> samples;                 // at the device's rate and channels
        std::map<int, std::vector<Sint16>> pitched;  // by pitch x 20
        std::size_t bytes = 0;
        Uint64 used = 0;  // sync() count when it last sounded
        bool failed = false;
    };
    static void callback(void* self, Uint8* out, int bytes);
    void mix(Sint16* out, std::size_t samples);
    /// The decoded samples of c at pitch (resampled once and kept), or null.
    const std::vector<Sint16>* samplesFor(const SoundClip& c, float pitch);
    bool decode(const std::string& path, std::vector<Sint16>& out) const;
    /// A channel that sounds nothing, or -1.
    int freeChannel() const;
    /// Starts c from its file at t seconds; false when it cannot be streamed.
    bool startStream(const Key& key, const SoundClip& c, float t, float pitch, float level, bool loop);
    bool owns(const Live& l) const { return l.channel >= 0 && ch_[static_cast<std::size_t>(l.channel)].gen == l.gen; }
    void stop(Live& l);
    void forget(Decoded& d);
    /// Frees the clips used longest ago that nothing plays, down to the budget.
    void trim();
    SDL_AudioDeviceID dev_ = 0;
    std::size_t decodedBytes_ = 0, decodedBudget_ = std::size_t{4} << 20;
    Uint64 syncs_ = 0;
    int freq_ = 44100, channels_ = 2;
    std::vector<Channel> ch_;
    std::vector<int> acc_;         // the audio thread's sum of a buffer
    std::vector<Sint16> scratch_;  // the audio thread's samples of one stream
    Tap tap_ = nullptr;
    void* tapUser_ = nullptr;
    std::map<std::string, Decoded> clips_;
    std::map<Key, Live> live_;
    std::vector<int> heldByPause_;
};

}  // namespace raduga
