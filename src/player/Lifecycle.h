#pragma once
// The app's place in front of or behind others, from SDL's events. On Android (and iOS) SDL sends
// these when the app goes to the background and comes back; the player then holds the game's
// clock, its sound and its drawing, as a phone expects, and starts its frame timer afresh.
#include <SDL.h>

namespace raduga {

class Lifecycle {
public:
    enum class Change { None, Paused, Resumed };

    /// The change this event makes; None for every event that is not about the app's lifecycle.
    Change handle(const SDL_Event& e);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace raduga
