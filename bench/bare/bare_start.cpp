// The floor of a start: a bare SDL program that opens the window the player opens (the same size
// rule, flags and software renderer), clears and presents once, then prints when that frame was
// presented after the process started and its peak memory, as the player's --startup-stats does.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "player/ProcessFigures.h"

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int ww = 1280, wh = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0) {
        float k = std::min(static_cast<float>(usable.w) * 0.9f / 1600.f, static_cast<float>(usable.h) * 0.9f / 1000.f);
        ww = static_cast<int>(1600 * k);
        wh = static_cast<int>(1000 * k);
    }
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::printf("startup: first frame presented %.0f ms after process start; peak memory %.1f MB (%dx%d)\n",
                raduga::process::msSinceStart(), raduga::process::peakRssMb(), w, h);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    std::printf("peak memory at exit %.1f MB\n", raduga::process::peakRssMb());
    return 0;
}
