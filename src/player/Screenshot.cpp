// Implements saveScreenshot: the frame drawn by SDL's software renderer on a plain surface, so it
// needs no window and no display (headless runs, tests, SDL_VIDEODRIVER=dummy).
#include "player/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Assets.h"
#include "player/Renderer.h"

namespace raduga {

bool saveScreenshot(Runtime& rt, const std::string& path, std::string& err) {
    int w = static_cast<int>(std::lround(rt.options().screenWidth));
    int h = static_cast<int>(std::lround(rt.options().screenHeight));
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        err = "screenshot: bad screen size " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        err = std::string("screenshot: fonts: ") + TTF_GetError();
        return false;
    }
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) {
        err = std::string("screenshot: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        err = std::string("screenshot: ") + SDL_GetError();
        SDL_FreeSurface(surf);
        return false;
    }
    {
        Renderer painter(r, rt.assets().root() + "/fonts");
        painter.render(rt);
        SDL_RenderPresent(r);
    }
    SDL_DestroyRenderer(r);
    bool ok = IMG_SavePNG(surf, path.c_str()) == 0;
    if (!ok) err = "screenshot: cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(surf);
    return ok;
}

}  // namespace raduga
