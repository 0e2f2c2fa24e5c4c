// Which raster a drawing wants: its size (exact when held, a bucket while it moves), its
// proportions as drawn, and the part of it that shows when it is far larger than the screen.
#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "player/SvgRegion.h"
#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

int Textures::bucket(float px) {
    if (!(px > 8)) return 8;
    if (px >= 2048) return 2048;
    float steps = std::ceil(std::log2(px) * 4.f - 1e-4f);
    return std::clamp(static_cast<int>(std::ceil(std::exp2(steps / 4.f))), 8, 2048);
}

Textures::Want Textures::pickSize(const Sprite& s, float px, bool exactOnly, int maxSide, float drawnAspect) {
    // A size asked for three frames running is rasterised exactly (drawn 1:1, sharp and cheap to
    // copy); a size that keeps changing (a scale tween) uses the buckets instead. The player asks
    // for exact sizes always: a changing size draws from the nearest raster it has.
    int exact = std::clamp(static_cast<int>(std::lround(px)), 1, maxSide);
    float aspect = drawnAspect > 0 ? drawnAspect : s.size.y > 0 ? s.size.x / s.size.y : 1.f;
    Want want;
    want.path = s.path;
    want.name = s.name;
    auto sized = [&](int longSide) {
        want.w =
            aspect >= 1 ? longSide : std::max(1, static_cast<int>(std::lround(static_cast<float>(longSide) * aspect)));
        want.h =
            aspect >= 1 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(longSide) / aspect))) : longSide;
    };
    sized(exact);
    // Held: both sides, so a door that swings (its height steady) is not taken as held still.
    Seen& seen = seen_[want.sizeKey()];
    seen.see(frame_);
    if (seen.run < 3 && !exactOnly) sized(bucket(px));
    return want;
}

Textures::Want Textures::wantFor(const Sprite& s, float px, const SDL_Vertex* quad, int sw, int sh, bool whole) {
    // Upright quads only may be made only where they show; the part on screen, in the picture's own
    // pixels.
    const SDL_Vertex *o = nullptr, *eu = nullptr, *ev = nullptr;
    if (quad && sw > 0 && sh > 0) {
        o = &quad[0];
        for (int i = 0; i < 4; ++i) {
            if (quad[i].tex_coord.x != o->tex_coord.x && quad[i].tex_coord.y == o->tex_coord.y) eu = &quad[i];
            if (quad[i].tex_coord.x == o->tex_coord.x && quad[i].tex_coord.y != o->tex_coord.y) ev = &quad[i];
        }
    }
    bool regionable = !whole && eu && ev && std::fabs(eu->position.y - o->position.y) <= 0.01f &&
                      std::fabs(ev->position.x - o->position.x) <= 0.01f;
    // Drawn at other proportions than its own (a sky stretched over a room), a picture is made at
    // the drawn ones, so it is copied 1:1 rather than scaled (and baked, on the software renderer).
    float drawnAspect = 0;
    if (eu && ev && s.size.x > 0 && s.size.y > 0) {
        float lu = std::hypot(eu->position.x - o->position.x, eu->position.y - o->position.y) /
                   std::fabs(eu->tex_coord.x - o->tex_coord.x);
        float lv = std::hypot(ev->position.x - o->position.x, ev->position.y - o->position.y) /
                   std::fabs(ev->tex_coord.y - o->tex_coord.y);
        float natural = s.size.x / s.size.y;
        if (lu > 0 && lv > 0 && std::fabs(lu - lv * natural) > 1 && std::fabs(lv - lu / natural) > 1) {
            drawnAspect = lu / lv;
            px = std::max(lu, lv);
        }
    }
    // Made whole, a raster stops at kMaxWhole; made where it shows, it only holds what the screen
    // does, so a room larger than the screen is still drawn 1:1 (scaled, it would be slow to copy
    // and baked into another screenful).
    Want want = pickSize(s, px, async_, regionable ? kMaxRegioned : kMaxWhole, drawnAspect);
    auto madeWhole = [&] { return regionable ? pickSize(s, px, async_, kMaxWhole, drawnAspect) : want; };
    if (!regionable || bytesOf(want.w, want.h) <= kCropBytes) return madeWhole();
    SvgRegion region;
    if (!region.parse(*svgText(s.path))) return madeWhole();
    float du = eu->tex_coord.x - o->tex_coord.x, dv = ev->tex_coord.y - o->tex_coord.y;
    float spanX = eu->position.x - o->position.x, spanY = ev->position.y - o->position.y;
    // Texture coordinate at a screen x (or y) along the quad.
    auto uAt = [&](float x) { return o->tex_coord.x + (x - o->position.x) / spanX * du; };
    auto vAt = [&](float y) { return o->tex_coord.y + (y - o->position.y) / spanY * dv; };
    float ua = std::clamp(uAt(0), 0.f, 1.f), ub = std::clamp(uAt(static_cast<float>(sw)), 0.f, 1.f);
    float va = std::clamp(vAt(0), 0.f, 1.f), vb = std::clamp(vAt(static_cast<float>(sh)), 0.f, 1.f);
    float u0 = std::min(ua, ub), u1 = std::max(ua, ub), v0 = std::min(va, vb), v1 = std::max(va, vb);
    if ((u1 - u0) * (v1 - v0) > 0.85f) return madeWhole();  // most of it shows: not worth a region
    // Edges on a coarse grid with a margin, so a small move keeps the same region.
    constexpr int kGrid = 16;
    int x0 = std::max(0, (static_cast<int>(std::floor(u0 * static_cast<float>(want.w))) - 2) / kGrid * kGrid);
    int y0 = std::max(0, (static_cast<int>(std::floor(v0 * static_cast<float>(want.h))) - 2) / kGrid * kGrid);
    int x1 = std::min(want.w,
                      (static_cast<int>(std::ceil(u1 * static_cast<float>(want.w))) + 2 + kGrid - 1) / kGrid * kGrid);
    int y1 = std::min(want.h,
                      (static_cast<int>(std::ceil(v1 * static_cast<float>(want.h))) + 2 + kGrid - 1) / kGrid * kGrid);
    if (x1 <= x0 || y1 <= y0) return madeWhole();
    want.cx = x0;
    want.cy = y0;
    want.cw = x1 - x0;
    want.ch = y1 - y0;
    return want;
}

void Textures::fitQuad(SDL_Vertex quad[4], const Piece& p) {
    // The quad is the picture's square [0,1]^2 through an affine map: find it from three corners.
    const SDL_Vertex *o = nullptr, *eu = nullptr, *ev = nullptr;
    for (int i = 0; i < 4; ++i)
        if (quad[i].tex_coord.x == 0 && quad[i].tex_coord.y == 0) o = &quad[i];
    for (int i = 0; i < 4; ++i) {
        if (quad[i].tex_coord.x == 1 && quad[i].tex_coord.y == 0) eu = &quad[i];
        if (quad[i].tex_coord.x == 0 && quad[i].tex_coord.y == 1) ev = &quad[i];
    }
    if (!o || !eu || !ev) return;
    SDL_FPoint at = o->position, du{eu->position.x - at.x, eu->position.y - at.y},
               dv{ev->position.x - at.x, ev->position.y - at.y};
    SDL_FPoint moved[4];
    for (int i = 0; i < 4; ++i) {
        float u = quad[i].tex_coord.x > 0.5f ? p.u1 : p.u0, v = quad[i].tex_coord.y > 0.5f ? p.v1 : p.v0;
        moved[i] = {at.x + u * du.x + v * dv.x, at.y + u * du.y + v * dv.y};
    }
    for (int i = 0; i < 4; ++i) quad[i].position = moved[i];
}

}  // namespace raduga
