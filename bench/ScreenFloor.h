#pragma once
// The floor a frame's drawing cannot go under on a renderer: one opaque full-screen copy and a
// present, measured in the same run as the figure set beside it (median of a few).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

inline double screenCopyFloorMs(SDL_Renderer* r, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return -1;
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF3080C0u);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderPresent(r);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    SDL_DestroyTexture(t);
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

/// The median and the 95th percentile of per-frame figures.
struct FrameSpread {
    double median = 0, p95 = 0;
    explicit FrameSpread(std::vector<double> v) {
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        median = v[v.size() / 2];
        p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
    }
};
