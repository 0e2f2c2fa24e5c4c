#pragma once
// Turns SDL's mouse, touch and key events into the platform's neutral InputEvent: screen pixels
// with the origin at the bottom left, finger 0 for the mouse and 1.. for touches. Mouse events
// SDL makes up from touches (and touches it makes up from the mouse) are dropped, so one finger
// never counts twice. Escape and the Android back key become Back.
#include <SDL.h>

#include <map>
#include <optional>

#include "platform/input/Input.h"

namespace raduga {

class InputBackend {
public:
    /// Drawing size in pixels and how many of them one window unit of the mouse covers (high DPI).
    void setScreen(float w, float h, float mouseScale = 1) {
        w_ = w;
        h_ = h;
        mouseScale_ = mouseScale;
    }
    /// The neutral event for e, or nothing when e is not input or must be ignored.
    std::optional<InputEvent> convert(const SDL_Event& e);
    /// The pointer left the game (window lost focus): ends every press as cancelled.
    std::vector<InputEvent> cancelAll();

private:
    InputEvent at(InputEvent::Kind k, int finger, float x, float y) const;
    int fingerFor(SDL_FingerID id, bool create);
    float w_ = 1600, h_ = 1000, mouseScale_ = 1;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace raduga
