#pragma once
// The tap gate and the ways a room object's busy flag is cleared again.
#include <string_view>

#include "platform/Api.h"

namespace raduga {

/// A tap while the reaction runs is dropped, not queued: false then. Otherwise the flag is set.
inline bool passGate(bool& ujeNajali) {
    if (ujeNajali) return false;
    ujeNajali = true;
    return true;
}

/// The commonest reaction: a named trigger on the own controller and the own sound from its start.
void fireAndPlay(Animator* anim, SoundPlayer* aus, std::string_view trigger = "on");

/// Seconds the source's clip lasts at its pitch; 0 without a clip.
float clipLength(const SoundPlayer* aus);

/// Clears the flag through `method` (usually "MojnoNajat") once the own clip has played out,
/// measured now, when the tap is accepted.
void clearAfterClip(Script& s, const SoundPlayer* aus, std::string_view method = "MojnoNajat");

}  // namespace raduga
