/*
 * Keeps the play state of one source, a main clip and a list of one-shots, as positions in seconds
 * that advance() moves by the frame's time. Starting a sound fixes the clip heard, gives it a new
 * id and notes the current frame; advance() then moves the positions and drops what has run out,
 * and voices() turns what is left into a list for the mixer. Pause, pitch and volume are shared by
 * the clip and the one-shots.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSystem.h"
#include "platform/core/Node.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/script/TypeBuilder.h"

namespace raduga {

namespace {
unsigned g_nextVoice = 1;  // ids unique across sources, so the mixer can key channels by id alone
// The frame of the game that runs the source's object.
std::uint64_t frameNow(const Component& c) { return c.node() ? c.node()->world().host().frameCount() : 0; }
constexpr float kEps = 1e-5f;
}  // namespace

void SoundPlayer::play() { playAfter(0); }

void SoundPlayer::playAfter(float seconds) {
    if (!clip) return;
    sounding_ = SoundSystem::heardFor(clip);
    playing_ = true;
    // The flag also holds the one-shots, so starting the clip sets paused ones going again.
    paused_ = false;
    time_ = 0;
    delay_ = std::max(0.f, seconds);
    clipId_ = g_nextVoice++;
    startFrame_ = frameNow(*this);
    if (!tracing()) return;
    nlohmann::json extra = {{"clip", sounding_->name}};
    if (sounding_ != clip) extra["insteadOf"] = clip->name;
    if (delay_ > 0) extra["delay"] = delay_;
    trace("play", node(), std::move(extra));
}

void SoundPlayer::playOver(const SoundClip* c, float volumeScale) {
    if (!c) return;
    const SoundClip* heard = SoundSystem::heardFor(c);
    shots_.push_back({heard, 0, volumeScale, g_nextVoice++, frameNow(*this)});
    if (!tracing()) return;
    nlohmann::json extra = {{"clip", heard->name}};
    if (heard != c) extra["insteadOf"] = c->name;
    trace("overlay", node(), std::move(extra));
}

void SoundPlayer::pause() {
    if (paused_ || (!playing_ && shots_.empty())) return;
    paused_ = true;
    if (tracing()) trace("pause", node(), {{"paused", true}});
}

void SoundPlayer::resume() {
    if (!paused_) return;
    paused_ = false;
    if (tracing()) trace("pause", node(), {{"paused", false}});
}

void SoundPlayer::stop() {
    bool was = playing_ || !shots_.empty();
    playing_ = paused_ = false;
    time_ = delay_ = 0;
    shots_.clear();
    if (was && tracing()) trace("stop", node());
}

void SoundPlayer::setVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    if (volume == tracedVolume_) return;
    if (tracing()) trace("volume", node(), {{"value", volume}});
    tracedVolume_ = volume;
}

bool SoundPlayer::isPlaying() const { return playing_ && !paused_; }

void SoundPlayer::advance(float dt) {
    // Checked before the early return below, so a change made by assignment is reported even while
    // the source is paused or silent.
    if (volume != tracedVolume_) {
        if (tracedVolume_ >= 0 && tracing()) trace("volume", node(), {{"value", volume}});
        tracedVolume_ = volume;
    }
    if (paused_ || (!playing_ && shots_.empty())) return;
    const std::uint64_t frame = frameNow(*this);
    // A negative pitch counts as 0: the position stands still and does not run back.
    const float rate = std::max(0.f, pitch);
    if (playing_ && startFrame_ != frame) {
        float run = dt;
        if (delay_ > 0) {
            delay_ -= dt;
            if (delay_ > kEps)
                run = 0;
            else {
                // With 0.01 s of delay left and a 0.016 s frame, delay_ falls to -0.006, so the
                // clip starts 0.006 s in.
                run = -delay_;
                delay_ = 0;
            }  // the part of the frame after the start counts
        }
        time_ += run * rate;
        // The tolerance keeps float rounding in the summed steps from ending a sound one frame
        // late.
        if (sounding_ && time_ + kEps >= sounding_->length) {
            if (loop && sounding_->length > 0) {
                // The overshoot is kept, so the loop stays in time: 2.1 s into a 2 s clip becomes
                // 0.1 s.
                time_ = std::fmod(time_, sounding_->length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& s : shots_)
        if (s.frame != frame) s.time += dt * rate;
    shots_.erase(
        std::remove_if(shots_.begin(), shots_.end(), [](const Shot& s) { return s.time + kEps >= s.clip->length; }),
        shots_.end());
}

std::vector<SoundPlayer::Voice> SoundPlayer::voices() const {
    std::vector<Voice> out;
    const SoundSystem* sys = node() ? &node()->world().host().audio() : nullptr;
    auto heard = [&](const SoundClip* c, float v) {
        // Clamped before the master level: a volume of 1.5 under a master of 0.5 is heard at 0.5,
        // not 0.75.
        return std::clamp(v, 0.f, 1.f) * (sys ? sys->master(c->kind()) : 1.f);
    };
    // A clip still in its delay counts as playing in isPlaying() but gives no voice yet.
    if (playing_ && delay_ <= 0 && sounding_)
        out.push_back({sounding_, time_, volume, loop, clipId_, pitch, paused_, heard(sounding_, volume)});
    for (const auto& s : shots_) {
        const float v = volume * s.volume;
        out.push_back({s.clip, s.time, v, false, s.id, pitch, paused_, heard(s.clip, v)});
    }
    return out;
}

void SoundPlayer::onEffectiveEnableChanged(bool nowOn) {
    node()->world().host().audio().switched(*this, nowOn);
    if (nowOn) {
        if (tracedVolume_ < 0) tracedVolume_ = volume;  // the scene's own value is no change
        if (playOnWake) play();
    } else if (node()->destroyPending()) {
        // Going with its object: the trace's destroy line says enough.
        playing_ = paused_ = false;
        time_ = delay_ = 0;
        shots_.clear();
    } else {
        stop();
    }
}

void SoundPlayer::reflect(TypeBuilder<SoundPlayer>& t) {
    t.field("clip", &SoundPlayer::clip);
    t.field("volume", &SoundPlayer::volume);
    t.field("pitch", &SoundPlayer::pitch);
    t.field("loop", &SoundPlayer::loop);
    t.field("playOnWake", &SoundPlayer::playOnWake);
}

}  // namespace raduga
