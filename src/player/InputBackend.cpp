// Implements the desktop's input conversion (see InputBackend.h).
#include "player/InputBackend.h"

namespace raduga {

// Converts SDL events into presses, moves and releases with stable finger numbers. convert keeps
// the state between events: mouseDown_ for the left button and fingers_ for the touches now held,
// numbered by fingerFor. A move or release with no press before it gives nothing. cancelAll ends
// whatever is held, and at flips y, so with a height of 1000 a y of 200 becomes 800.
InputEvent InputBackend::at(InputEvent::Kind k, int finger, float x, float y) const {
    return InputEvent{k, finger, Vec2{x, h_ - y}};
}

int InputBackend::fingerFor(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Lowest free number, so a lone finger is always 1 however many touches came before.
    int n = 1;
    // With 1 and 3 taken, the first pass finds 1 in use, the second finds 2 free and breaks before
    // ++n, so the result is 2.
    for (bool taken = true; taken; ++n) {
        taken = false;
        for (auto& [k, v] : fingers_) taken = taken || v == n;
        if (!taken) break;
    }
    fingers_[id] = n;
    return n;
}

std::optional<InputEvent> InputBackend::convert(const SDL_Event& e) {
    using K = InputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown_) return std::nullopt;  // a release without a press (it began outside)
            mouseDown_ = down;
            return at(down ? K::Press : K::Release, 0, static_cast<float>(e.button.x) * mouseScale_,
                      static_cast<float>(e.button.y) * mouseScale_);
        }
        case SDL_MOUSEMOTION:
            // The mouse moves only while the button is held; hovering gives no event.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
            return at(K::Move, 0, static_cast<float>(e.motion.x) * mouseScale_,
                      static_cast<float>(e.motion.y) * mouseScale_);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            // SDL gives touch positions as fractions of the window: 0.5 of a 1600 width is 800.
            float x = e.tfinger.x * w_, y = e.tfinger.y * h_;
            if (e.type == SDL_FINGERDOWN) return at(K::Press, fingerFor(e.tfinger.fingerId, true), x, y);
            int f = fingerFor(e.tfinger.fingerId, false);
            if (f < 0) return std::nullopt;
            // f was read before this, so the release still carries its number while the next touch
            // may reuse it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return at(e.type == SDL_FINGERUP ? K::Release : K::Move, f, x, y);
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) return std::nullopt;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK ||
                e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                return InputEvent{K::Back, 0, std::nullopt};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// Clearing the state means a button or finger let go later finds nothing held, so no Release
// follows the Cancel.
std::vector<InputEvent> InputBackend::cancelAll() {
    std::vector<InputEvent> out;
    if (mouseDown_) out.push_back({InputEvent::Kind::Cancel, 0, std::nullopt});
    for (auto& [id, f] : fingers_) out.push_back({InputEvent::Kind::Cancel, f, std::nullopt});
    mouseDown_ = false;
    fingers_.clear();
    return out;
}

}  // namespace raduga
