// Font files as the desktop player opens them: any bytes in the font folder give text drawn, a
// font that does not open (the text then draws nothing), or the run's width, never a crash.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "player/Textures.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SDL_Surface* screen = [] {
        TTF_Init();
        return SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    }();
    static SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    const std::string dir = fuzz::scratch().path() + "/fonts";
    fuzz::writeFile(dir + "/DejaVuSans.ttf", data, size);
    fuzz::writeFile(dir + "/DejaVuSans-Bold.ttf", data, size);
    // A fresh cache: the fonts it opened are closed with it.
    Textures tex(r, dir);
    // Plain, bold and outlined, at a caption's size and a title's; Cyrillic, a symbol and an emoji.
    for (const char* line : {"Красный", "Жёлтый ✓ 3", "\xF0\x9F\x8E\xA8 A"})
        for (auto [px, bold, outline] : {std::tuple{18, false, 0}, std::tuple{84, true, 0}, std::tuple{40, true, 3}}) {
            int w = -1, h = -1;
            tex.text(line, px, bold, w, h, outline);
            if (w < 0 || h < 0 || (!tex.font(px, bold, outline) && (w != 0 || h != 0))) std::abort();
            if (TTF_Font* f = tex.font(px, bold, outline)) TTF_FontLineSkip(f);
        }
    return 0;
}
