// The raster cache: what is held, found for a drawing (exactly, or the nearest raster of the same
// art), kept within its budget and freed when unused. The other parts live beside it: sizes,
// workers, bands, panels, outlines, text, and the scene's pictures made ahead (TexturesPrepare).
#include "player/Textures.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "platform/render/Sprite.h"
#include "platform/services/Files.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

Textures::Upload Textures::upload(const std::string& key, const Want& want, bool waiting) {
    Upload u;
    u.key = key;
    u.want = want;
    u.waiting = waiting;
    return u;
}

Textures::Entry Textures::textEntry(SDL_Texture* tex, int w, int h, std::uint64_t used) {
    Entry e;
    e.tex = tex;
    e.w = w;
    e.h = h;
    e.used = used;
    return e;
}

std::string Textures::Want::key() const {
    std::string k = outline > 0 ? "outline" + std::to_string(outline) + ":" : std::string();
    if (outline > 0 && rgb != 0xFFFFFF) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
        k += hex;
    }
    k += sizeKey();
    if (cw > 0)
        k += '#' + std::to_string(cx) + ',' + std::to_string(cy) + ',' + std::to_string(cw) + 'x' + std::to_string(ch);
    return k;
}

Textures::Textures(SDL_Renderer* r, std::string fontDir)
    : rasterBudget_(kRasterBudget), r_(r), fontDir_(std::move(fontDir)) {
    // Pictures are big, short-lived blocks: taken straight from the system and given back when
    // freed, they never pile up as free heap the process keeps (glibc would otherwise raise this
    // threshold to the largest block freed so far, and keep every later one).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    SDL_RendererInfo info{};
    software_ = r_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Textures::setScreenSize(int w, int h) { rasterBudget_ = std::max(kRasterBudget, kScreensOfArt * bytesOf(w, h)); }

Textures::~Textures() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    doneCv_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (Band& b : done_)
        if (b.pixels) SDL_FreeSurface(b.pixels);
    for (auto& [id, u] : uploads_) destroy(u.tex);
    clearRasters();
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    destroy(dot_);
}

std::shared_ptr<const std::string> Textures::svgText(const std::string& path) {
    auto it = svg_.find(path);
    if (it != svg_.end()) return it->second;
    std::string text;
    readWholeFile(path, text);  // a missing file caches as empty and draws nothing
    return svg_.emplace(path, std::make_shared<const std::string>(std::move(text))).first->second;
}

const Textures::Entry* Textures::nearest(const Want& want) const {
    // Of the rasters of this art that hold the part wanted, the smallest one not much smaller than
    // the wanted size, else the largest.
    int longSide = std::max(want.w, want.h);
    const Entry* best = nullptr;
    for (const auto& [k, e] : rasters_) {
        if (e.path != want.path || e.fullW <= 0) continue;
        if (e.w != e.fullW || e.h != e.fullH) {
            // A region: only when it holds what is wanted, at its own scale.
            if (want.cw <= 0) continue;
            double sx = static_cast<double>(e.fullW) / want.w, sy = static_cast<double>(e.fullH) / want.h;
            if (e.cx > want.cx * sx + 1 || e.cy > want.cy * sy + 1 || e.cx + e.w < (want.cx + want.cw) * sx - 1 ||
                e.cy + e.h < (want.cy + want.ch) * sy - 1)
                continue;
        }
        int side = std::max(e.fullW, e.fullH);
        auto rank = [&](int s) {
            return static_cast<float>(s) >= static_cast<float>(longSide) * kNearBelow ? -1.0 / s
                                                                                      : static_cast<double>(-s) - 1e9;
        };
        if (!best || rank(side) > rank(std::max(best->fullW, best->fullH))) best = &e;
    }
    return best;
}

Textures::Piece Textures::pieceOf(Entry& e) {
    e.used = frame_;
    Piece p{e.tex};
    if (e.fullW > 0 && (e.w != e.fullW || e.h != e.fullH)) {
        p.u0 = static_cast<float>(e.cx) / static_cast<float>(e.fullW);
        p.v0 = static_cast<float>(e.cy) / static_cast<float>(e.fullH);
        p.u1 = static_cast<float>(e.cx + e.w) / static_cast<float>(e.fullW);
        p.v1 = static_cast<float>(e.cy + e.h) / static_cast<float>(e.fullH);
    }
    return p;
}

SDL_Texture* Textures::sprite(const Sprite& s, float px) { return sprite(s, px, nullptr, 0, 0).tex; }

Textures::Piece Textures::sprite(const Sprite& s, float px, const SDL_Vertex quad[4], int sw, int sh, bool whole,
                                 float restPx) {
    Want want = wantFor(s, px, quad, sw, sh, whole);
    std::string key = want.key();
    if (auto it = rasters_.find(key); it != rasters_.end()) return pieceOf(it->second);
    if (failed_.count(s.path)) return {};
    if (async_) {
        Entry* near = const_cast<Entry*>(nearest(want));
        int longSide = std::max(want.w, want.h);
        float ratio = near ? static_cast<float>(std::max(near->fullW, near->fullH)) / static_cast<float>(longSide) : 0;
        bool close = near && ratio >= kNearBelow && ratio <= kNearAbove;
        // Growing in or shrinking away (a scale tween): drawn from what there is, and made once, at
        // the size it comes to rest at, rather than at the sizes it passes through.
        float toRest = restPx >= 0 && px > 0 ? restPx / px : 1.f;
        if (toRest < kNearBelow && near) return pieceOf(*near);
        if (toRest > kNearAbove && want.cw == 0) {
            Want rest = wantFor(s, restPx, nullptr, 0, 0);
            std::string restKey = rest.key();
            if (auto it = rasters_.find(restKey); it != rasters_.end()) return pieceOf(it->second);
            // One growing past a few megabytes is made as it goes (and then only where it shows).
            if (!firstFrame_ && bytesOf(rest.w, rest.h) <= kCropBytes) {
                queue(rest, restKey, false);
                return near ? pieceOf(*near) : Piece{};
            }
        }
        if (pending_.count(key)) {
            // Being made. A new scene's first frame waits for it (it was asked for this very frame);
            // later frames draw what there is meanwhile.
            if (close || (near && !firstFrame_)) return pieceOf(*near);
            if (!near && !firstFrame_) return {};
            waitFor(key);
            if (auto it = rasters_.find(key); it != rasters_.end()) return pieceOf(it->second);
            return {};
        }
        bool making = pendingPaths_.count(s.path) > 0;
        if (close) {
            // A size that moves (an animated scale) draws from the near raster; one held still for
            // half a second is made exactly, off this thread.
            if (!making && seen_[want.sizeKey()].run >= kSteadyFrames) queue(want, key, false);
            return pieceOf(*near);
        }
        // A picture growing (or new, often growing in from nothing) is made a little larger than
        // asked, so the frames until it comes are drawn from a raster scaled down, not up; one known
        // to be at rest is made as it is.
        auto growing = [&] {
            if (want.cw > 0 || restPx >= 0) {
                queue(want, key, false);
                return;
            }
            Want ahead = wantFor(s, px * kAhead, nullptr, 0, 0);
            queue(ahead, ahead.key(), false);
        };
        if (near) {
            // Far off, but better than a stall: the right one comes soon.
            if (!making) ratio < 1 ? growing() : queue(want, key, false);
            return pieceOf(*near);
        }
        if (!firstFrame_) {
            // Art not seen before, appearing in a running scene (made by its scripts), comes a
            // frame or two late rather than stalling this one.
            if (!making) growing();
            return {};
        }
    }
    if (!makeNow(want, key)) return {};
    auto it = rasters_.find(key);
    return it != rasters_.end() ? pieceOf(it->second) : Piece{};
}

void Textures::endFrame() {
    if (async_ && !threads_) workBetweenFrames(kBetweenFramesMs);
    collectDone(async_ ? kUploadMs : 1e9);
    lastWorkMs_ = workMs_;
    firstFrame_ = false;
    workMs_ = 0;
    ++frame_;
    if (waitingSince_ && frame_ > waitingSince_ + kWaitFrames) release();
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used <= kKeepTextFrames) {
            ++it;
            continue;
        }
        destroy(it->second.tex);
        if (auto sizes = textSizes_.find(it->second.path); sizes != textSizes_.end()) {
            std::erase(sizes->second, it->first);
            if (sizes->second.empty()) textSizes_.erase(sizes);
        }
        it = texts_.erase(it);
    }
    if (frame_ % 15 == 0) {
        for (auto it = rasters_.begin(); it != rasters_.end();) {
            auto next = std::next(it);
            if (!it->second.waiting && frame_ - it->second.used > kKeepFrames &&
                (frame_ >= foreseenUntil_ || !foreseen_.count(it->first)))
                drop(it);
            it = next;
        }
        if (frame_ >= foreseenUntil_) foreseen_.clear();
        for (auto it = seen_.begin(); it != seen_.end();)
            it = frame_ - it->second.frame > 2 ? seen_.erase(it) : std::next(it);
    }
}

void Textures::release() {
    waitingSince_ = 0;
    foreseenUntil_ = frame_ + kForeseenFrames;
    for (auto& [k, e] : rasters_)
        if (e.waiting) {
            e.waiting = false;
            e.used = frame_;
        }
    for (auto& [id, u] : uploads_) u.waiting = false;
}

void Textures::keep(const std::string& key, Entry e) {
    if (auto old = rasters_.find(key); old != rasters_.end()) drop(old);
    rasterBytes_ += bytesOf(e.w, e.h) / 4 * static_cast<std::size_t>(e.depth);
    rasters_[key] = std::move(e);
    while (rasterBytes_ > rasterBudget_) {
        // Art drawn in the last frame stays: this frame is likely to draw it again, and dropping
        // it would rasterise it anew every frame. So does art made for the scene coming next.
        auto oldest = rasters_.end();
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
            if (!it->second.waiting && it->second.used + 1 < frame_ &&
                (oldest == rasters_.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == rasters_.end()) break;  // everything is on screen now
        drop(oldest);
    }
}

void Textures::drop(std::unordered_map<std::string, Entry>::iterator it) {
    rasterBytes_ -=
        std::min(rasterBytes_, bytesOf(it->second.w, it->second.h) / 4 * static_cast<std::size_t>(it->second.depth));
    opaque_.erase(it->second.tex);
    destroy(it->second.tex);
    rasters_.erase(it);
}

void Textures::clearRasters() {
    {
        // Work for the old size is of no use now.
        std::lock_guard<std::mutex> lock(mu_);
        jobs_.clear();
    }
    for (auto& [id, u] : uploads_) destroy(u.tex);
    uploads_.clear();
    pending_.clear();
    pendingPaths_.clear();
    opaque_.clear();
    for (auto& [k, e] : rasters_) destroy(e.tex);
    rasters_.clear();
    rasterBytes_ = 0;
    for (auto& [k, e] : texts_) destroy(e.tex);
    texts_.clear();
    textSizes_.clear();
    heldPanels_.clear();
    foreseen_.clear();
    waitingSince_ = 0;
}

}  // namespace raduga
