#pragma once
// The quiz controllers' voice: one source, whose clip each spoken line replaces.
#include "platform/Api.h"

namespace raduga::quiz {

/// Plays `clip` on `voice` from its start, cutting off what it was saying; nothing without a source.
inline void say(SoundPlayer* voice, const SoundClip* clip) {
    if (!voice) return;
    voice->clip = clip;
    voice->play();
}

}  // namespace raduga::quiz
