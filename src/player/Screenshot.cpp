// Implements saveScreenshot: the frame drawn by SDL's software renderer on a plain surface, so it
// needs no window and no display (headless runs, tests, SDL_VIDEODRIVER=dummy).
#include "player/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Assets.h"
#include "platform/services/Files.h"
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
    // Encoded in memory, then written with every write checked: SDL's file writer does not tell
    // when the disk is full, and the run would report a picture it never made.
    std::string png;
    SDL_RWops* mem = SDL_AllocRW();
    bool ok = mem != nullptr;
    if (mem) {
        // SDL_AllocRW leaves every operation unset: a writer that only appends, and says so.
        mem->hidden.unknown.data1 = &png;
        mem->size = [](SDL_RWops*) -> Sint64 { return -1; };
        mem->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        mem->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        mem->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
            static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
            return n;
        };
        mem->close = [](SDL_RWops* ctx) {
            SDL_FreeRW(ctx);
            return 0;
        };
        ok = IMG_SavePNG_RW(surf, mem, 1) == 0;
        if (!ok) err = "screenshot: cannot encode " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surf);
    std::string why;
    if (ok && !writeWholeFile(path, png, &why)) {
        err = "screenshot: cannot write " + path + ": " + why;
        ok = false;
    }
    return ok;
}

}  // namespace raduga
