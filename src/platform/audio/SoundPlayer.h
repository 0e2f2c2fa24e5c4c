#pragma once
// A sound player on an object: state on the game clock. The desktop mixer plays what it says.
//
// Timing follows the frame clock: a clip started at game time T (after any delay) sounds until the
// first frame whose time reaches T + length / pitch, so tests can ask isPlaying() on exact frames.
// Pause holds the clip and its one-shots; stop ends both. Switching the source or its object off
// stops it; switching it on again plays the clip when playOnWake is set.
#include <cstdint>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/core/Component.h"
#include "platform/script/Codec.h"

// By name in scene files ("vid": "Voice").
RADUGA_ENUM(raduga::SoundKind, "Music", "Voice", "Effects");

namespace raduga {

template <class T>
class TypeBuilder;

class SoundPlayer : public Component {
public:
    const SoundClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnWake = false;

    void play();                                               ///< the clip from its start
    void playAfter(float seconds);                             ///< the clip from its start after a delay
    void playOver(const SoundClip* c, float volumeScale = 1);  ///< overlays; the current clip stays
    void pause();
    void resume();
    void stop();  ///< stops the clip and its one-shots
    /// Sets the volume, clamped to 0..1. Assigning `volume` directly works as well: the trace notes a
    /// change at the audio step of the frame, the setter at once.
    void setVolume(float v);
    bool isPaused() const { return paused_; }
    bool isPlaying() const;               ///< the clip (not a one-shot) is sounding or scheduled to
    float time() const { return time_; }  ///< seconds into the clip

    struct Voice {  // what the mixer plays: the clip and each one-shot
        const SoundClip* clip;
        float time;
        float volume;  ///< as the scripts set it (times a one-shot's scale)
        bool loop;
        unsigned id;  ///< stable per started sound, so the mixer can follow it
        float pitch = 1;
        bool paused = false;
        float level = 1;  ///< what is heard: volume times the master level of the clip's kind
    };
    /// Every sound this source is playing now (for the mixer), at the master levels of the game
    /// that runs it. The source's own volume never changes with them.
    std::vector<Voice> voices() const;

    void advance(float dt);
    static void reflect(TypeBuilder<SoundPlayer>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    struct Shot {
        const SoundClip* clip;
        float time;
        float volume;
        unsigned id;
        std::uint64_t frame;
    };
    const SoundClip* sounding_ = nullptr;  // what play() started: the clip or its stand-in
    bool playing_ = false, paused_ = false;
    std::uint64_t startFrame_ = 0;  // a sound does not advance in the frame it was started
    float tracedVolume_ = -1;       // the volume the trace last reported; -1 until the source wakes
    float time_ = 0, delay_ = 0;
    unsigned clipId_ = 0;
    std::vector<Shot> shots_;
};

}  // namespace raduga
