#include "desktop/Textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/services/Files.h"

namespace raduga {

namespace {
constexpr std::uint64_t kKeepFrames = 30;                             // half a second unused, and a picture goes
constexpr int kAsyncArea = 512 * 512;                                 // larger art goes to the worker (player only)
constexpr std::size_t kRasterBudget = std::size_t{24} * 1024 * 1024;  // bytes of art kept before the least recent goes
constexpr std::size_t kScreensOfArt = 3;  // on a large screen the budget is this many screens' worth

void destroy(SDL_Texture*& t) {
    if (t) SDL_DestroyTexture(t);
    t = nullptr;
}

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

// The rasteriser writes R, G, B, A bytes; screens and SDL's fast blitters use ARGB words. The
// bytes are swapped in place and the texture made in ARGB: a copy in the other layout costs the
// software renderer a conversion on every pixel of every frame.
SDL_Texture* uploadArgb(SDL_Renderer* r, SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(s)) return SDL_CreateTextureFromSurface(r, s);
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    return t;
}
}  // namespace

std::string findFont(const std::string& fontDir, bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string own = fontDir + "/" + file;
    if (std::filesystem::exists(own)) return own;
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}

Textures::Textures(SDL_Renderer* r, std::string fontDir)
    : rasterBudget_(kRasterBudget), r_(r), fontDir_(std::move(fontDir)) {}

void Textures::setScreenSize(int w, int h) {
    std::size_t screen = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4;
    rasterBudget_ = std::max(kRasterBudget, kScreensOfArt * screen);
}

Textures::~Textures() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (Job& j : done_)
        if (j.result) SDL_FreeSurface(j.result);
    clearRasters();
    for (auto& [k, e] : texts_) destroy(e.tex);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    destroy(dot_);
}

int Textures::bucket(float px) {
    if (!(px > 8)) return 8;
    if (px >= 2048) return 2048;
    float steps = std::ceil(std::log2(px) * 4.f - 1e-4f);
    return std::clamp(static_cast<int>(std::ceil(std::exp2(steps / 4.f))), 8, 2048);
}

std::shared_ptr<const std::string> Textures::svgText(const std::string& path) {
    auto it = svg_.find(path);
    if (it != svg_.end()) return it->second;
    std::string text;
    readWholeFile(path, text);  // a missing file caches as empty and draws nothing
    return svg_.emplace(path, std::make_shared<const std::string>(std::move(text))).first->second;
}

SDL_Surface* Textures::rasteriseAt(const std::string& svg, int w, int h, bool argb) {
    if (svg.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    // Pictures from the data folder (downloaded icons) are bitmaps: decoded, then scaled to the size.
    bool bitmap = svg.find("<svg") == std::string::npos;
    SDL_Surface* surf = bitmap ? IMG_Load_RW(rw, 0) : IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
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
    // Textures take the rasteriser's own layout; only pixel work here needs ARGB.
    if (!surf || !argb || surf->format->format == SDL_PIXELFORMAT_ARGB8888) return surf;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surf);
    return rgba;
}

std::string Textures::pickSize(const Sprite& s, float px, int& w, int& h, bool exactOnly) {
    // A size asked for three frames running is rasterised exactly (drawn 1:1, sharp and cheap to
    // copy); a size that keeps changing (a scale tween) uses the buckets instead.
    int exact = std::clamp(static_cast<int>(std::lround(px)), 1, 4096);
    Seen& seen = seen_[s.path + '@' + std::to_string(exact)];
    if (seen.frame + 1 == frame_)
        ++seen.run;
    else if (seen.frame != frame_)
        seen.run = 1;
    seen.frame = frame_;
    int longSide = seen.run >= 3 || exactOnly ? exact : bucket(px);
    float aspect = s.size.y > 0 ? s.size.x / s.size.y : 1.f;
    w = aspect >= 1 ? longSide : std::max(1, static_cast<int>(std::lround(static_cast<float>(longSide) * aspect)));
    h = aspect >= 1 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(longSide) / aspect))) : longSide;
    return s.path + '@' + std::to_string(w) + 'x' + std::to_string(h);
}

SDL_Surface* Textures::rasterise(const Sprite& s, float px, std::string& key, bool argb) {
    int w = 0, h = 0;
    key += pickSize(s, px, w, h);
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.used = frame_;
        return nullptr;
    }
    if (failed_.count(s.path)) return nullptr;
    ++mainRasters_;
    SDL_Surface* rgba = rasteriseAt(*svgText(s.path), w, h, argb);
    if (!rgba) {
        std::fprintf(stderr, "art %s: cannot rasterise %s (%s)\n", s.name.c_str(), s.path.c_str(), IMG_GetError());
        failed_[s.path] = true;
    }
    return rgba;
}

SDL_Texture* Textures::upload(const std::string& key, SDL_Surface* rgba) {
    SDL_Texture* tex = uploadArgb(r_, rgba);
    int w = rgba->w, h = rgba->h;
    bool opaque = tex && allOpaque(rgba);
    SDL_FreeSurface(rgba);
    if (!tex) return nullptr;
    if (opaque) opaque_.insert(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    keep(key, tex, w, h);
    return tex;
}

SDL_Texture* Textures::anyRaster(const std::string& path) {
    std::string prefix = path + '@';
    Entry* best = nullptr;
    for (auto& [k, e] : rasters_)
        if (k.compare(0, prefix.size(), prefix) == 0 && (!best || e.w * e.h > best->w * best->h)) best = &e;
    if (!best) return nullptr;
    best->used = frame_;
    return best->tex;
}

SDL_Texture* Textures::sprite(const Sprite& s, float px) {
    int w = 0, h = 0;
    // Big art in the player goes straight for its exact size: it is made once, off the main thread.
    bool big = async_ && px * px * 0.6f > static_cast<float>(kAsyncArea);
    std::string key = pickSize(s, px, w, h, big);
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.used = frame_;
        return it->second.tex;
    }
    if (failed_.count(s.path)) return nullptr;
    if (big) {
        // Big art is rasterised on the worker; until it is ready the frame shows what there is of
        // it, or a draft at half the size made now.
        if (!pending_.count(s.path)) {
            pending_.insert(s.path);
            std::lock_guard<std::mutex> lock(mu_);
            jobs_.push_back({key, s.path, svgText(s.path), w, h, nullptr});
            if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
            cv_.notify_one();
        }
        if (SDL_Texture* t = anyRaster(s.path)) return t;
        int dw = std::max(1, w / 2), dh = std::max(1, h / 2);
        std::string draft = s.path + '@' + std::to_string(dw) + 'x' + std::to_string(dh);
        ++mainRasters_;
        SDL_Surface* rgba = rasteriseAt(*svgText(s.path), dw, dh, false);
        return rgba ? upload(draft, rgba) : nullptr;
    }
    std::string k;
    // The texture takes the rasteriser's own layout: converting first would copy the picture twice.
    SDL_Surface* rgba = rasterise(s, px, k, false);
    return rgba ? upload(key, rgba) : nullptr;
}

void Textures::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mu_);
            cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.result = rasteriseAt(*job.svg, job.w, job.h, false);
        std::lock_guard<std::mutex> lock(mu_);
        done_.push_back(std::move(job));
    }
}

void Textures::collectDone() {
    std::vector<Job> done;
    {
        std::lock_guard<std::mutex> lock(mu_);
        done.swap(done_);
    }
    for (Job& j : done) {
        pending_.erase(j.path);
        if (j.result)
            upload(j.key, j.result);
        else
            failed_[j.path] = true;
    }
    // The worker's scratch for big art is freed in its own arena; hand those pages back now
    // rather than keep them as resident memory for the rest of the run.
    if (!done.empty()) malloc_trim(0);
}

SDL_Texture* Textures::outline(const Sprite& s, float px, int radius) {
    radius = std::clamp(radius, 1, 64);
    std::string key = "outline" + std::to_string(radius) + ":";
    SDL_Surface* src = rasterise(s, px, key, true);  // always here and now: outlined art is small
    if (!src) {
        auto it = rasters_.find(key);
        return it != rasters_.end() ? it->second.tex : nullptr;
    }
    // Grows the coverage by a disc of the radius: each pixel takes the largest alpha within it.
    // grown[k] is the coverage widened by k pixels sideways; a disc is the rows of half-width
    // sqrt(r^2 - d^2) at each height d.
    int w = src->w + 2 * radius, h = src->h + 2 * radius;
    auto idx = [w](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    std::vector<std::vector<Uint8>> grown(
        static_cast<std::size_t>(radius) + 1,
        std::vector<Uint8>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0));
    for (int y = 0; y < src->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * src->pitch);
        for (int x = 0; x < src->w; ++x) grown[0][idx(x + radius, y + radius)] = static_cast<Uint8>(row[x] >> 24);
    }
    SDL_FreeSurface(src);
    for (int k = 1; k <= radius; ++k) {
        const auto& prev = grown[static_cast<std::size_t>(k - 1)];
        auto& cur = grown[static_cast<std::size_t>(k)];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Uint8 m = prev[idx(x, y)];
                if (x > 0) m = std::max(m, prev[idx(x - 1, y)]);
                if (x + 1 < w) m = std::max(m, prev[idx(x + 1, y)]);
                cur[idx(x, y)] = m;
            }
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            Uint8 m = 0;
            for (int d = -radius; d <= radius; ++d) {
                int sy = y + d;
                if (sy < 0 || sy >= h) continue;
                auto half =
                    static_cast<std::size_t>(std::lround(std::sqrt(static_cast<float>(radius * radius - d * d))));
                m = std::max(m, grown[half][idx(x, sy)]);
            }
            row[x] = (static_cast<Uint32>(m) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(out);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, out);
    SDL_FreeSurface(out);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    keep(key, tex, w, h);
    return tex;
}

TTF_Font* Textures::font(int px, bool bold, int outline) {
    px = std::clamp(px, 4, 400);
    auto key = std::make_tuple(px, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = findFont(fontDir_, bold);
    // DejaVu's line is about 1.164 of its point size.
    int pt = std::max(3, static_cast<int>(std::lround(px / 1.164)));
    TTF_Font* f = TTF_OpenFont(path.c_str(), pt);
    if (!f) std::fprintf(stderr, "font %s: %s\n", path.c_str(), TTF_GetError());
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    fonts_[key] = f;
    return f;
}

SDL_Texture* Textures::text(const std::string& utf8, int px, bool bold, int& w, int& h, int outline) {
    w = h = 0;
    if (utf8.empty()) return nullptr;
    std::string key = std::to_string(px) + (bold ? "b" : "r") + std::to_string(outline) + ":" + utf8;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.tex;
    }
    TTF_Font* f = font(px, bold, outline);
    if (!f) return nullptr;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) {
        // Only blanks: nothing to draw, but the run still takes its width.
        TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
        texts_[key] = {nullptr, w, h, frame_};
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
    w = surf->w;
    h = surf->h;
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    texts_[key] = {tex, w, h, frame_};
    return tex;
}

SDL_Texture* Textures::dot() {
    if (dot_) return dot_;
    const int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < n; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((1.f - d) * n / 4.f, 0.f, 1.f);
            row[x] = (static_cast<Uint32>(a * 255.f) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s);
    dot_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    return dot_;
}

void Textures::endFrame() {
    collectDone();
    ++frame_;
    auto sweep = [&](std::unordered_map<std::string, Entry>& m) {
        for (auto it = m.begin(); it != m.end();) {
            if (frame_ - it->second.used > kKeepFrames) {
                destroy(it->second.tex);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    if (frame_ % 15 == 0) {
        for (auto it = rasters_.begin(); it != rasters_.end();) {
            auto next = std::next(it);
            if (frame_ - it->second.used > kKeepFrames) drop(it);
            it = next;
        }
        sweep(texts_);
        for (auto it = seen_.begin(); it != seen_.end();)
            it = frame_ - it->second.frame > 2 ? seen_.erase(it) : std::next(it);
    }
}

void Textures::keep(const std::string& key, SDL_Texture* tex, int w, int h) {
    rasters_[key] = {tex, w, h, frame_};
    rasterBytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    while (rasterBytes_ > rasterBudget_) {
        // Art drawn in the last frame stays: this frame is likely to draw it again, and dropping
        // it would rasterise it anew every frame.
        auto oldest = rasters_.end();
        for (auto it = rasters_.begin(); it != rasters_.end(); ++it)
            if (it->second.used + 1 < frame_ && (oldest == rasters_.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == rasters_.end()) break;  // everything is on screen now
        drop(oldest);
    }
}

void Textures::drop(std::unordered_map<std::string, Entry>::iterator it) {
    rasterBytes_ -=
        std::min(rasterBytes_, static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h) * 4);
    opaque_.erase(it->second.tex);
    destroy(it->second.tex);
    rasters_.erase(it);
}

void Textures::clearRasters() {
    opaque_.clear();
    for (auto& [k, e] : rasters_) destroy(e.tex);
    rasters_.clear();
    rasterBytes_ = 0;
    for (auto& [k, e] : texts_) destroy(e.tex);
    texts_.clear();
}

}  // namespace raduga
