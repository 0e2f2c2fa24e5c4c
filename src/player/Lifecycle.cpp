// Implements Lifecycle: SDL's background and foreground events to a paused flag.
#include "player/Lifecycle.h"

namespace raduga {

Lifecycle::Change Lifecycle::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            if (paused_) return Change::None;
            paused_ = true;
            return Change::Paused;
        case SDL_APP_WILLENTERFOREGROUND:
            return Change::None;  // not drawn yet: wait for DIDENTERFOREGROUND
        case SDL_APP_DIDENTERFOREGROUND:
            if (!paused_) return Change::None;
            paused_ = false;
            return Change::Resumed;
        default:
            return Change::None;
    }
}

}  // namespace raduga
