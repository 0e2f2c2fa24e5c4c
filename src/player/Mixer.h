#pragma once
// Plays what the audio sources' state says, through SDL_mixer. Each frame it reconciles: a voice
// (SoundPlayer::voices(): the clip and each one-shot, by its id) that appeared starts on a free
// channel at the voice's time, one that is gone stops, the volume follows, a paused one holds
// its channel paused and resumes where it was. A voice whose time jumps away from where the mixer has it
// playing (a restart under the same id) is restarted there. A voice sounds at its level (the source's
// volume times the master level of its clip's kind), so a grown-up's setting never touches the scripts'.
//
// Pitch: the decoded clip is resampled once per pitch (quantised to 1/20) and kept, so playback
// runs on SDL_mixer's own channels; a pitch of 1 plays the decoded chunk itself.
//
// Long clips (the music, anything over kStreamedOver seconds) play from their file: a channel loops
// a little silence that a ClipStream writes the clip over, so volume, pause and the background's
// pause work on it as on any channel, and memory holds the decoder and a small buffer, not the
// decoded tune. The stream seeks to the voice's time, loops by itself, and follows a new pitch
// without a restart.
//
// Decoded short clips are kept for the next time they sound, within a budget: past it, the clips used
// longest ago that nothing plays go.
#include <SDL.h>
#include <SDL_mixer.h>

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

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// False when no sound device could be opened (the game then runs silent).
    bool ok() const { return open_; }
    /// Brings the channels in line with every audio source of rt.
    void sync(Runtime& rt);
    void stopAll();
    /// The app went to the background: every sounding channel holds where it is.
    void pauseAll();
    /// Back in front: the channels pauseAll held sound on; those the game itself paused stay paused.
    void resumeAll();
    /// Sounds the mixer follows (paused ones included), and channels sounding now.
    int playingCount() const { return static_cast<int>(live_.size()); }
    int soundingCount() const { return open_ ? Mix_Playing(-1) - Mix_Paused(-1) : 0; }
    /// Bytes of decoded sound kept (pitched copies and the streams' buffers included), and the
    /// budget the decoded short clips are held to.
    std::size_t decodedBytes() const;
    void setDecodedBudget(std::size_t bytes) { decodedBudget_ = bytes; }
    /// Seconds into its file of each clip playing from its file, in no set order.
    std::vector<double> streamPositions() const;

private:
    struct Key {
        ObjRef obj;
        const void* source;
        unsigned id;
        bool operator<(const Key& o) const;
    };
    struct Live {
        int channel;
        const SoundClip* clip;
        float pitch;
        float startTime;    // the voice's time when started
        Uint64 startTicks;  // SDL ticks when started
        Mix_Chunk* view;    // what the channel plays: a chunk pointing into the decoded data at the start offset
        bool ownsView;      // false once a loop plays the whole decoded chunk
        bool loop;
        std::unique_ptr<ClipStream> stream;  // a clip played from its file; view is then its carrier
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::map<int, Mix_Chunk*> pitched;  // by pitch x 20
        std::size_t bytes = 0;
        Uint64 used = 0;  // sync() count when it last sounded
    };
    Mix_Chunk* chunkFor(const SoundClip& c, float pitch);
    /// Starts c from its file at t seconds on a free channel; false when it cannot be streamed.
    bool startStream(const Key& key, const SoundClip& c, float t, float pitch, float level, bool loop);
    void stop(Live& l);
    void forget(Decoded& d);
    /// Frees the clips used longest ago that nothing plays, down to the budget.
    void trim();
    std::size_t decodedBytes_ = 0, decodedBudget_ = std::size_t{4} << 20;
    Uint64 syncs_ = 0;
    bool open_ = false;
    int freq_ = 44100, channels_ = 2;
    Uint16 format_ = AUDIO_S16SYS;
    std::map<std::string, Decoded> clips_;
    std::map<Key, Live> live_;
    std::vector<int> heldByPause_;
};

}  // namespace raduga
