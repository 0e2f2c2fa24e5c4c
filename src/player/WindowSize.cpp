/*
 * Measures the window in drawing pixels and passes that one measurement to both the runtime and
 * the input, so the two agree.
 */
#include "player/WindowSize.h"

#include <SDL.h>

#include "platform/runtime/Runtime.h"
#include "player/InputBackend.h"

namespace raduga {

WindowSize windowSize(SDL_Renderer* renderer, SDL_Window* window) {
    int pw = 0, ph = 0, lw = 0, lh = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &lw, &lh);
    WindowSize s;
    s.w = static_cast<float>(pw);
    s.h = static_cast<float>(ph);
    // 2560 pixels across 1280 units give 2; a zero width falls back to 1 instead of dividing by
    // zero.
    s.scale = lw > 0 ? s.w / static_cast<float>(lw) : 1.f;
    return s;
}

WindowSize applyWindowSize(SDL_Renderer* renderer, SDL_Window* window, Runtime& rt, InputBackend& input) {
    const WindowSize s = windowSize(renderer, window);
    rt.setScreenSize(s.w, s.h);
    input.setScreen(s.w, s.h, s.scale);
    return s;
}

}  // namespace raduga
