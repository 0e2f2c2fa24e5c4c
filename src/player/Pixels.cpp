#include "player/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/services/Picture.h"

namespace raduga::pixels {

/// No pixel of the 32-bit picture lets anything behind it show.
bool allOpaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4 || f->Amask == 0) return f->Amask == 0;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

/// The art at w x h; ARGB when pixel work follows, else the rasteriser's own layout (a texture
/// takes it as it is: converting first would copy the picture twice).
namespace {
/// A PNG's pixels as an RGBA surface of its own; nullptr for bytes that are no PNG.
SDL_Surface* surfaceOfPng(const std::string& bytes) {
    std::optional<PicturePixels> p = decodePng(bytes);
    if (!p) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p->width, p->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const auto row = static_cast<std::size_t>(p->width) * 4;
    for (int y = 0; y < p->height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    p->rgba.data() + static_cast<std::size_t>(y) * row, row);
    return s;
}
}  // namespace

SDL_Surface* rasteriseAt(const std::string& svg, int w, int h, bool argb) {
    if (svg.empty()) return nullptr;
    // Pictures from the data folder (downloaded icons) are PNG: decoded by the decoder that checked
    // them before they were saved (any other bytes draw nothing), then scaled to the size.
    bool bitmap = svg.find("<svg") == std::string::npos;
    SDL_Surface* surf = nullptr;
    if (bitmap) {
        surf = surfaceOfPng(svg);
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        if (!rw) return nullptr;
        surf = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    }
    if (surf && bitmap && (surf->w != w || surf->h != h)) {
        SDL_Surface* src = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
        surf = src ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
        if (surf) {
            SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(src, nullptr, surf, nullptr);
        }
        if (src) SDL_FreeSurface(src);
    }
    if (!surf || !argb || surf->format->format == SDL_PIXELFORMAT_ARGB8888) return surf;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    return rgba;
}

/// The rasteriser writes R, G, B, A bytes; screens and SDL's fast blitters use ARGB words. The
/// bytes are swapped in place (on the worker) and the texture made in ARGB: a copy in the other
/// layout costs the software renderer a conversion on every pixel of every frame.
bool swapToArgb(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    return true;
}

/// The rasteriser's R, G, B, A bytes packed into RGB565 (opaque art: the alpha goes). SDL's own
/// conversion between these formats takes its per-pixel path, about four times this loop.
SDL_Surface* packRgb565(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB565, 0);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 16, SDL_PIXELFORMAT_RGB565);
    if (!out) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        const auto* src = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        auto* dst =
            reinterpret_cast<Uint16*>(static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < s->w; ++x, src += 4)
            dst[x] = static_cast<Uint16>(((src[0] >> 3) << 11) | ((src[1] >> 2) << 5) | (src[2] >> 3));
    }
    return out;
}

/// The coverage of an ARGB picture grown by a disc of the radius, in white, `radius` larger on
/// every side: each pixel takes the largest alpha within the disc. A row widened by k pixels
/// sideways is level k of it; a disc is the rows of half-width sqrt(r^2 - d^2) at each height d.
/// Only the 2r + 1 rows an output row reads are kept, every level of each: a whole plane per level
/// would take megabytes per outline on a large screen, on each worker at once.
SDL_Surface* grow(SDL_Surface* src, int radius, Uint32 rgb) {
    const int w = src->w + 2 * radius, h = src->h + 2 * radius;
    const auto uw = static_cast<std::size_t>(w);
    const auto levels = static_cast<std::size_t>(radius) + 1;
    const int window = 2 * radius + 1;
    std::vector<Uint8> ring(static_cast<std::size_t>(window) * levels * uw, 0);
    auto level = [&](int y, int k) {
        return ring.data() + (static_cast<std::size_t>(y % window) * levels + static_cast<std::size_t>(k)) * uw;
    };
    auto fill = [&](int y) {
        Uint8* base = level(y, 0);
        std::fill(base, base + levels * uw, Uint8{0});
        int sy = y - radius;
        if (sy < 0 || sy >= src->h) return;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                          static_cast<std::ptrdiff_t>(sy) * src->pitch);
        for (int x = 0; x < src->w; ++x) base[x + radius] = static_cast<Uint8>(row[x] >> 24);
        for (int k = 1; k <= radius; ++k) {
            const Uint8* prev = level(y, k - 1);
            Uint8* cur = level(y, k);
            for (int x = 0; x < w; ++x) {
                Uint8 m = prev[x];
                if (x > 0) m = std::max(m, prev[x - 1]);
                if (x + 1 < w) m = std::max(m, prev[x + 1]);
                cur[x] = m;
            }
        }
    };
    std::vector<int> half;  // by row offset d + radius
    for (int d = -radius; d <= radius; ++d)
        half.push_back(static_cast<int>(std::lround(std::sqrt(static_cast<float>(radius * radius - d * d)))));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    int filled = -1;
    for (int y = 0; y < h; ++y) {
        while (filled < std::min(h - 1, y + radius)) fill(++filled);
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) row[x] = rgb;
        for (int i = 0; i < window; ++i) {
            int sy = y + i - radius;
            if (sy < 0 || sy >= h) continue;
            const Uint8* lv = level(sy, half[static_cast<std::size_t>(i)]);
            for (int x = 0; x < w; ++x) {
                auto m = static_cast<Uint32>(lv[x]) << 24;
                if (m > (row[x] & 0xFF000000u)) row[x] = m | rgb;
            }
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace raduga::pixels
