// A picture of one plain rectangle drawn as its frame strips and a flat box of colour.
#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "player/SvgRegion.h"
#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

// Draws a picture that is mostly one flat rectangle as up to four strips of its frame and a filled
// box, so the middle takes no texture memory. panel() leads: flatOf finds the rectangle, cutPanel
// divides the raster round it at the wanted size, and panelMade looks the strips up in the raster
// cache. Missing strips are made at once or queued, depending on the frame. Until all strips of
// one size are there, none of that size are used.
bool Textures::upright(const SDL_Vertex q[4]) {
    return std::fabs(q[0].position.y - q[1].position.y) < 0.01f &&
           std::fabs(q[1].position.x - q[2].position.x) < 0.01f &&
           std::fabs(q[0].position.x - q[3].position.x) < 0.01f && std::fabs(q[2].position.y - q[3].position.y) < 0.01f;
}

// The corners run top left, top right, bottom right, bottom left. A mirrored sprite fails on its
// texture corners and a turned one on upright(), since strips and box are laid out for an unturned
// picture.
bool Textures::panelQuad(const SDL_Vertex q[4]) {
    return q[0].tex_coord.x == 0 && q[0].tex_coord.y == 0 && q[1].tex_coord.x == 1 && q[3].tex_coord.y == 1 &&
           upright(q) && q[1].position.x > q[0].position.x && q[3].position.y > q[0].position.y;
}

// A picture without such a rectangle is remembered too, as null, so each path is parsed once.
// flats_ owns the result.
const SvgRegion::Flat* Textures::flatOf(const std::string& path) {
    auto it = flats_.find(path);
    if (it != flats_.end()) return it->second.get();
    std::unique_ptr<SvgRegion::Flat> flat;
    auto svg = svgText(path);
    SvgRegion region;
    SvgRegion::Flat f;
    if (region.parse(*svg) && region.flat(*svg, f)) flat = std::make_unique<SvgRegion::Flat>(f);
    return flats_.emplace(path, std::move(flat)).first->second.get();
}

bool Textures::cutPanel(const Want& whole, const SvgRegion::Flat& f, PanelCut& out) {
    SvgRegion region;
    if (!region.parse(*svgText(whole.path))) return false;
    region.size(whole.w, whole.h);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box must cover at least half the raster: of 200 x 100 pixels, a box of 180 x 80 passes
    // (28800 against 20000), one of 100 x 90 does not (18000).
    region.rasterBox(f, x0, y0, x1, y1);
    // A box of a few pixels saves less than its strips cost.
    if ((x1 - x0) * (y1 - y0) * 2 < region.fullW * region.fullH) return false;
    out.w = region.fullW;
    out.h = region.fullH;
    out.box = {x0, y0, x1 - x0, y1 - y0};
    // Top and bottom run the full width and the sides only the box's height, so no pixel is drawn
    // twice. For a box from (10, 10) to (190, 90) in 200 x 100: two strips of 200 x 10 and two of
    // 10 x 80.
    const SDL_Rect parts[4] = {{0, 0, region.fullW, y0},
                               {0, y1, region.fullW, region.fullH - y1},
                               {0, y0, x0, y1 - y0},
                               {x1, y0, region.fullW - x1, y1 - y0}};
    for (int i = 0; i < 4; ++i) {
        out.strips[i] = whole;
        // A width of 0 marks a strip that is empty because the box touches that edge; test for it
        // before using the strip.
        out.strips[i].w = 0;
        if (parts[i].w <= 0 || parts[i].h <= 0) continue;
        // w and h stay those of the whole picture, which set the scale; only the crop fields pick
        // out the strip.
        out.strips[i].w = whole.w;
        out.strips[i].cx = parts[i].x;
        out.strips[i].cy = parts[i].y;
        out.strips[i].cw = parts[i].w;
        out.strips[i].ch = parts[i].h;
    }
    return true;
}

// With `use` null it only answers whether every strip is there. `use` is written after all are
// found, so a false result leaves it untouched.
bool Textures::panelMade(const PanelCut& cut, const SvgRegion::Flat& f, Panel* use) {
    Entry* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (cut.strips[i].w == 0) continue;
        auto it = rasters_.find(cut.strips[i].key());
        if (it == rasters_.end()) return false;
        made[i] = &it->second;
    }
    if (!use) return true;
    use->ready = true;
    use->w = cut.w;
    use->h = cut.h;
    for (int i = 0; i < 4; ++i) use->strip[i] = made[i] ? pieceOf(*made[i]).tex : nullptr;
    use->box = cut.box;
    // The casts keep the low byte: 0x336699 gives 0x33, 0x66 and 0x99.
    use->fill = {static_cast<Uint8>(f.rgb >> 16), static_cast<Uint8>(f.rgb >> 8), static_cast<Uint8>(f.rgb),
                 static_cast<Uint8>(f.alpha)};
    return true;
}

// False means the picture is not fit for a panel and must be drawn another way. True with `out`
// not ready means there is nothing to draw for now.
bool Textures::panel(const Sprite& s, float px, const SDL_Vertex quad[4], int sw, int sh, Panel& out) {
    out = Panel{};
    if (!quad || !panelQuad(quad)) return false;
    const SvgRegion::Flat* f = flatOf(s.path);
    if (!f) return false;
    // prepare() asks with the same arguments, so the strips it made ahead are found here under the
    // same keys.
    Want want = wantFor(s, px, quad, sw, sh, true);
    PanelCut cut;
    if (!cutPanel(want, *f, cut)) return false;
    if (panelMade(cut, *f, &out)) {
        // Only the request is held, not the textures; the cut is worked out again from it, and
        // fails to serve if a strip has left the cache.
        heldPanels_[s.path] = want;
        return true;
    }
    if (failed_.count(s.path)) return true;  // said once already: draws nothing
    if (!async_ || firstFrame_) {
        // A scene's first frame (or a screenshot) has its pictures at once.
        for (const Want& part : cut.strips) {
            if (part.w == 0) continue;
            std::string key = part.key();
            if (rasters_.count(key)) continue;
            if (async_ && pending_.count(key))
                waitFor(key);
            else
                makeNow(part, key);
        }
        if (panelMade(cut, *f, &out)) heldPanels_[s.path] = want;
        return true;
    }
    // In a running scene: the panel it was drawn from, scaled, while the parts at this size are made
    // (at once when that one is far off, once the size holds when it is near).
    PanelCut held;
    auto h = heldPanels_.find(s.path);
    bool haveHeld = h != heldPanels_.end() && cutPanel(h->second, *f, held) && panelMade(held, *f, nullptr);
    bool making = false;
    // One strip of this size still pending holds back queueing for all of them.
    for (const Want& part : cut.strips) making = making || (part.w != 0 && pending_.count(part.key()) > 0);
    if (!making) {
        int longSide = std::max(want.w, want.h);
        float ratio =
            haveHeld ? static_cast<float>(std::max(h->second.w, h->second.h)) / static_cast<float>(longSide) : 0.f;
        // Held at 400 pixels, a panel wanted at 320 is near (1.25) and waits for the size to hold;
        // wanted at 300 (1.33) it is queued at once. With nothing held the ratio is 0, so never
        // near.
        bool near = haveHeld && ratio >= kNearBelow && ratio <= kNearAbove;
        if (!near || seen_[want.sizeKey()].run >= kSteadyFrames)
            for (const Want& part : cut.strips)
                if (part.w != 0 && !rasters_.count(part.key())) queue(part, part.key(), false);
    }
    if (haveHeld) panelMade(held, *f, &out);
    return true;
}

}  // namespace raduga
