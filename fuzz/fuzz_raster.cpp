// Art as the desktop player draws it: any bytes under an art name, once their size is read, are
// rasterised at the sizes a scene draws them (small, large, outlined, larger than the screen and
// made only where it shows, stretched, as a panel), giving a texture of that size or nothing.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"
#include "player/Textures.h"

using namespace raduga;

namespace {

// Corners of a quad on the screen, clockwise from its top-left, with texture corners 0 or 1.
void corners(SDL_Vertex q[4], float x0, float y0, float x1, float y1) {
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1}, us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) q[i] = SDL_Vertex{{xs[i], ys[i]}, {255, 255, 255, 255}, {us[i], vs[i]}};
}

// A texture for a long side of `px`, grown by `radius` on every side: sizes come in quarter
// octaves, so it may be up to a fifth larger than asked.
void check(SDL_Texture* t, float px, int radius = 0) {
    const int most = static_cast<int>(px * 1.2f) + 2 * radius;
    int w = 0, h = 0;
    if (t && (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0 || w < 1 || h < 1 || w > most || h > most))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kScreenW = 320, kScreenH = 200;
    static SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    static SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    fuzz::runtime();
    const std::string root = fuzz::scratch().path() + "/raster-assets";
    fuzz::writeFile(root + "/art/f.svg", data, size);
    Assets assets(root);
    std::string err;
    const Sprite* s = assets.get<Sprite>("f", err);
    if (!s) return 0;  // art whose size cannot be read is never drawn
    // A fresh cache each time: the art is read again from the file.
    Textures tex(r, root);
    tex.setScreenSize(kScreenW, kScreenH);
    check(tex.sprite(*s, 40), 40);
    check(tex.sprite(*s, 300), 300);
    check(tex.outline(*s, 90, 4), 90, 4);
    SDL_Vertex q[4];
    // Far larger than the screen: made only where it shows.
    corners(q, -1500, -900, 2500, 1500);
    check(tex.sprite(*s, 4000, q, kScreenW, kScreenH).tex, 4000);
    // Stretched to proportions of its own, and as a panel.
    corners(q, 10, 20, 250, 60);
    check(tex.sprite(*s, 240, q, kScreenW, kScreenH).tex, 240);
    Textures::Panel panel;
    if (tex.panel(*s, 240, q, kScreenW, kScreenH, panel))
        for (SDL_Texture* strip : panel.strip) check(strip, 240);
    tex.endFrame();
    return 0;
}
