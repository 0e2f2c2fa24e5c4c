#pragma once
// The window's size as the game draws it, one helper for the desktop player and the browser's:
// the drawing pixels, and drawing pixels per window unit (above 1 on a high-density screen).
struct SDL_Renderer;
struct SDL_Window;

namespace raduga {

class InputBackend;
class Runtime;

struct WindowSize {
    float w = 0;
    float h = 0;
    float scale = 1;  ///< drawing pixels per window unit
};

WindowSize windowSize(SDL_Renderer* renderer, SDL_Window* window);

/// After a resize (and once at the start): the game's screen and the input's take the window's size.
WindowSize applyWindowSize(SDL_Renderer* renderer, SDL_Window* window, Runtime& rt, InputBackend& input);

}  // namespace raduga
