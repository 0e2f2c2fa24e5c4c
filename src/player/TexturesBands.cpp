// A picture made in bands of rows (a big one holds no full-size copy beside its texture), and
// each band uploaded into its texture on the main thread.
#include <algorithm>
#include <cstdio>

#include "player/Pixels.h"
#include "player/SvgRegion.h"
#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

// Turns a picture's SVG text into pixels, whole or in bands of rows, and fills a texture with
// them. makeBands works from the job alone and passes each band to `give`; takeBand finds the
// upload waiting under the band's job id and copies the rows in. The first band taken creates the
// texture and the one marked last puts it in the cache, so a job's bands must be taken in the
// order they were made. A band's surface belongs to whoever takes the band, and takeBand frees it
// once copied.
void Textures::makeBands(const Job& job, const std::function<bool(const Band&)>& give) {
    const Want& w = job.want;
    Band band{job.id, 0, nullptr, true, false};
    SvgRegion region;
    bool parsed = region.parse(*job.svg);
    // Asked for at other proportions than its own: stretched to them (always through a region).
    bool stretched = parsed && region.size(w.w, w.h);
    // An outline is made in one piece. No region size is set on its band, which is how takeBand
    // tells such a picture from a banded one.
    if (w.outline > 0) {
        SDL_Surface* src =
            pixels::rasteriseAt(stretched ? region.crop(*job.svg, 0, 0, w.w, w.h) : *job.svg, w.w, w.h, true);
        band.pixels = src ? pixels::grow(src, w.outline, w.rgb & 0xFFFFFFu) : nullptr;
        if (src) SDL_FreeSurface(src);
        band.failed = !band.pixels;
        band.opaque = band.pixels && pixels::allOpaque(band.pixels);
        give(band);
        return;
    }
    // Exactly kBandBytes still goes whole: 512 x 512 is 1048576 bytes and is not split, 512 x 513
    // is. A text that does not parse has no region to cut from, so it is made whole whatever its
    // size.
    bool split = parsed && (w.cw > 0 || bytesOf(w.w, w.h) > kBandBytes || stretched);
    if (!split) {
        band.pixels = pixels::rasteriseAt(*job.svg, w.w, w.h, false);
        band.failed = !band.pixels;
        band.argb = pixels::swapToArgb(band.pixels);
        band.opaque = band.pixels && pixels::allOpaque(band.pixels);
        give(band);
        return;
    }
    // The whole raster's size as the rasteriser makes it (fitted above), then the region of it, row
    // band by band.
    int rx = w.cw > 0 ? std::clamp(w.cx, 0, region.fullW - 1) : 0;
    int ry = w.cw > 0 ? std::clamp(w.cy, 0, region.fullH - 1) : 0;
    // The corner is clamped first, then the width trimmed to what is left: in a raster 1000 wide,
    // a crop at 900 of width 200 becomes 100 wide.
    int rw = w.cw > 0 ? std::min(w.cw, region.fullW - rx) : region.fullW;
    int rh = w.cw > 0 ? std::min(w.ch, region.fullH - ry) : region.fullH;
    // A region 1024 wide takes 4096 bytes a row, so a band has 256 rows. The floor of 16 keeps
    // very wide regions from being cut into slivers, even when the band then exceeds kBandBytes.
    int rows = std::max(16, static_cast<int>(kBandBytes / bytesOf(rw, 1)));
    for (int y = 0; y < rh; y += rows) {
        // With 256 rows a band, a region 600 high gives bands at 0, 256 and 512, the last one 88
        // high.
        int bh = std::min(rows, rh - y);
        std::string part = region.crop(*job.svg, rx, ry + y, rw, bh);
        Band b{job.id, y, pixels::rasteriseAt(part, rw, bh, false), y + bh >= rh, false};
        SDL_Surface* packed = w.halfDepth && b.pixels ? pixels::packRgb565(b.pixels) : nullptr;
        if (packed) {
            SDL_FreeSurface(b.pixels);
            b.pixels = packed;
            b.rgb565 = true;
        } else {
            b.argb = pixels::swapToArgb(b.pixels);
            b.opaque = b.pixels && pixels::allOpaque(b.pixels);
        }
        // takeBand places a band by its y and its surface's own size, so a raster of any other
        // size would leave rows or columns wrong. It counts as a failure.
        b.failed = !b.pixels || b.pixels->w != rw || b.pixels->h != bh;
        if (b.failed && b.pixels) {
            SDL_FreeSurface(b.pixels);
            b.pixels = nullptr;
        }
        // A failed band also ends the job: the loop stops after giving it, and takeBand drops the
        // whole upload.
        if (b.failed) b.last = true;
        b.regionW = rw;
        b.regionH = rh;
        b.fullW = region.fullW;
        b.fullH = region.fullH;
        b.cx = rx;
        b.cy = ry;
        bool failed = b.failed;
        if (!give(b) || failed) return;
    }
}

// The upload entry lives from band to band, holding the unfinished texture and whether all rows so
// far were opaque.
void Textures::takeBand(const Band& b) {
    auto it = uploads_.find(b.job);
    if (it == uploads_.end()) {  // dropped meanwhile (the screen size changed)
        if (b.pixels) SDL_FreeSurface(b.pixels);
        return;
    }
    Upload& up = it->second;
    // Ends the upload either way: the key is no longer pending and the path's count drops by one.
    // On failure the partly filled texture goes and the path is marked failed, reported only the
    // first time.
    auto finish = [&](bool ok) {
        pending_.erase(up.key);
        if (auto p = pendingPaths_.find(up.want.path); p != pendingPaths_.end() && --p->second <= 0)
            pendingPaths_.erase(p);
        if (!ok) {
            destroy(up.tex);
            if (!failed_.count(up.want.path))
                std::fprintf(stderr, "art %s: cannot rasterise %s\n", up.want.name.c_str(), up.want.path.c_str());
            failed_[up.want.path] = true;
        }
        // Erased last, because `up` refers into this entry; after finish() neither may be used, so
        // its callers return at once.
        uploads_.erase(it);
    };
    if (b.failed || !b.pixels) {
        finish(false);
        return;
    }
    if (!up.tex && b.last && b.y == 0 && b.regionW == 0) {
        // Made in one piece: the texture takes the picture as it came.
        SDL_Surface* s = b.pixels;
        // ARGB pixels get a texture of just that format and are copied in below; for others SDL
        // picks the format from the surface.
        up.tex = b.argb ? SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h)
                        : SDL_CreateTextureFromSurface(r_, s);
        if (up.tex && b.argb && SDL_UpdateTexture(up.tex, nullptr, s->pixels, s->pitch) != 0) destroy(up.tex);
        if (up.tex) {
            Entry e{up.tex, s->w, s->h, frame_, up.want.outline > 0 ? std::string() : up.want.path,
                    s->w,   s->h, 0,    0,      up.waiting};
            if (b.opaque) opaque_.insert(up.tex);
            SDL_SetTextureBlendMode(up.tex, SDL_BLENDMODE_BLEND);
            keep(up.key, e);
            up.tex = nullptr;  // the cache owns it now
        }
        SDL_FreeSurface(s);
        // Success is read from the cache: if no texture could be made, nothing was kept under this
        // key and the path is marked failed.
        finish(rasters_.count(up.key) > 0);
        return;
    }
    if (!up.tex) {
        // Sized for the whole region, though only this band's rows exist yet. The first band's
        // format holds for the rest, as later bands are copied in unconverted.
        up.tex = SDL_CreateTexture(r_,
                                   b.rgb565 ? Uint32{SDL_PIXELFORMAT_RGB565}
                                   : b.argb ? Uint32{SDL_PIXELFORMAT_ARGB8888}
                                            : b.pixels->format->format,
                                   SDL_TEXTUREACCESS_STATIC, b.regionW, b.regionH);
        up.depth = b.rgb565 ? 2 : 4;
        if (!up.tex) {
            SDL_FreeSurface(b.pixels);
            finish(false);
            return;
        }
        SDL_SetTextureBlendMode(up.tex, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect rows{0, b.y, b.pixels->w, b.pixels->h};
    SDL_UpdateTexture(up.tex, &rows, b.pixels->pixels, b.pixels->pitch);
    // One band with a see-through pixel makes the whole texture see-through. RGB565 has no alpha,
    // so it is counted as opaque separately at the end.
    up.opaque = up.opaque && !b.rgb565 && b.opaque;
    SDL_FreeSurface(b.pixels);
    if (!b.last) return;
    Entry e{up.tex, b.regionW, b.regionH, frame_, up.want.path, b.fullW, b.fullH, b.cx, b.cy, up.waiting, up.depth};
    if (up.opaque || b.rgb565) opaque_.insert(up.tex);
    keep(up.key, e);
    up.tex = nullptr;
    finish(true);
}

}  // namespace raduga
