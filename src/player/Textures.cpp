#include "player/Textures.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/services/Files.h"
#include "platform/services/Picture.h"
#include "player/SvgRegion.h"

namespace raduga {

namespace {
constexpr std::uint64_t kKeepFrames = 30;     // half a second unused, and a picture goes
constexpr int kSteadyColourFrames = 3;        // an outline colour held this long gets a silhouette in it
constexpr std::uint64_t kKeepTextFrames = 4;  // texts unused this long go
constexpr std::uint64_t kWaitFrames = 600;    // made for a scene that never came: kept 10 s
constexpr std::size_t kRasterBudget = std::size_t{16} * 1024 * 1024;  // bytes of art kept before the least recent goes
constexpr std::size_t kScreensOfArt = 2;                  // on a large screen the budget is this many screens' worth
constexpr std::size_t kBandBytes = std::size_t{1} << 20;  // bigger pictures are made in bands of this size
constexpr std::size_t kCropBytes = std::size_t{1} << 22;  // pictures larger than this are made only where they show
// Opaque pictures at least this big are kept in RGB565 by the software renderer: half the memory of
// a screenful of ground on a large screen (1920 x 1200 and up), for about a millisecond more a
// frame to copy it. Smaller screens keep full colour and the cheaper copy.
constexpr std::size_t kHalfDepthBytes = std::size_t{8} << 20;
constexpr int kMaxWhole = 4096;                           // longest side of a raster made whole
constexpr int kMaxRegioned = 16384;                       // ... and of one made only where it shows
constexpr std::size_t kDoneBytes = std::size_t{4} << 20;  // bands made but not uploaded before the workers wait
constexpr double kUploadMs = 1.0;         // main-thread time per frame for uploading what the workers made
constexpr double kBetweenFramesMs = 6.0;  // without threads: main-thread time per frame for making pictures
constexpr int kSteadyFrames = 30;         // a size held this long is made exactly, though a near one is drawn meanwhile
constexpr float kAhead = 1.25f;           // a growing picture is made this much larger than asked
constexpr float kNearBelow = 0.97f, kNearAbove = 1.3f;  // a raster this near the wanted size may be drawn scaled

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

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

/// The art at w x h; ARGB when pixel work follows, else the rasteriser's own layout (a texture
/// takes it as it is: converting first would copy the picture twice).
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

std::size_t bytesOf(int w, int h) {
    return static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4;
}
}  // namespace

std::string findFont(const std::string& fontDir, bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string own = fontDir + "/" + file;
    if (std::filesystem::exists(own)) return own;
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}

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

void Textures::makeBands(const Job& job, const std::function<bool(const Band&)>& give) {
    const Want& w = job.want;
    Band band{job.id, 0, nullptr, true, false};
    SvgRegion region;
    bool parsed = region.parse(*job.svg);
    // Asked for at other proportions than its own: stretched to them (always through a region).
    bool stretched = parsed && region.size(w.w, w.h);
    if (w.outline > 0) {
        SDL_Surface* src = rasteriseAt(stretched ? region.crop(*job.svg, 0, 0, w.w, w.h) : *job.svg, w.w, w.h, true);
        band.pixels = src ? grow(src, w.outline, w.rgb & 0xFFFFFFu) : nullptr;
        if (src) SDL_FreeSurface(src);
        band.failed = !band.pixels;
        band.opaque = band.pixels && allOpaque(band.pixels);
        give(band);
        return;
    }
    bool split = parsed && (w.cw > 0 || bytesOf(w.w, w.h) > kBandBytes || stretched);
    if (!split) {
        band.pixels = rasteriseAt(*job.svg, w.w, w.h, false);
        band.failed = !band.pixels;
        band.argb = swapToArgb(band.pixels);
        band.opaque = band.pixels && allOpaque(band.pixels);
        give(band);
        return;
    }
    // The whole raster's size as the rasteriser makes it (fitted above), then the region of it, row
    // band by band.
    int rx = w.cw > 0 ? std::clamp(w.cx, 0, region.fullW - 1) : 0;
    int ry = w.cw > 0 ? std::clamp(w.cy, 0, region.fullH - 1) : 0;
    int rw = w.cw > 0 ? std::min(w.cw, region.fullW - rx) : region.fullW;
    int rh = w.cw > 0 ? std::min(w.ch, region.fullH - ry) : region.fullH;
    int rows = std::max(16, static_cast<int>(kBandBytes / bytesOf(rw, 1)));
    for (int y = 0; y < rh; y += rows) {
        int bh = std::min(rows, rh - y);
        std::string part = region.crop(*job.svg, rx, ry + y, rw, bh);
        Band b{job.id, y, rasteriseAt(part, rw, bh, false), y + bh >= rh, false};
        SDL_Surface* packed = w.halfDepth && b.pixels ? packRgb565(b.pixels) : nullptr;
        if (packed) {
            SDL_FreeSurface(b.pixels);
            b.pixels = packed;
            b.rgb565 = true;
        } else {
            b.argb = swapToArgb(b.pixels);
            b.opaque = b.pixels && allOpaque(b.pixels);
        }
        b.failed = !b.pixels || b.pixels->w != rw || b.pixels->h != bh;
        if (b.failed && b.pixels) {
            SDL_FreeSurface(b.pixels);
            b.pixels = nullptr;
        }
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

void Textures::takeBand(const Band& b) {
    auto it = uploads_.find(b.job);
    if (it == uploads_.end()) {  // dropped meanwhile (the screen size changed)
        if (b.pixels) SDL_FreeSurface(b.pixels);
        return;
    }
    Upload& up = it->second;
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
        uploads_.erase(it);
    };
    if (b.failed || !b.pixels) {
        finish(false);
        return;
    }
    if (!up.tex && b.last && b.y == 0 && b.regionW == 0) {
        // Made in one piece: the texture takes the picture as it came.
        SDL_Surface* s = b.pixels;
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
        finish(rasters_.count(up.key) > 0);
        return;
    }
    if (!up.tex) {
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
    up.opaque = up.opaque && !b.rgb565 && b.opaque;
    SDL_FreeSurface(b.pixels);
    if (!b.last) return;
    Entry e{up.tex, b.regionW, b.regionH, frame_, up.want.path, b.fullW, b.fullH, b.cx, b.cy, up.waiting, up.depth};
    if (up.opaque || b.rgb565) opaque_.insert(up.tex);
    keep(up.key, e);
    up.tex = nullptr;
    finish(true);
}

SDL_Texture* Textures::makeNow(const Want& want, const std::string& key) {
    ++mainRasters_;
    auto t0 = std::chrono::steady_clock::now();
    Job job = jobFor(want, false);
    uploads_[job.id] = upload(key, want, false);
    pending_[key] = job.id;
    ++pendingPaths_[want.path];
    makeBands(job, [this](const Band& b) {
        takeBand(b);
        return true;
    });
    workMs_ += msSince(t0);
    auto it = rasters_.find(key);
    return it != rasters_.end() ? it->second.tex : nullptr;
}

Textures::Job Textures::jobFor(const Want& want, bool waiting) {
    Job job{nextJob_++, want, svgText(want.path), waiting};
    if (software_ && want.outline == 0 &&
        bytesOf(want.cw > 0 ? want.cw : want.w, want.cw > 0 ? want.ch : want.h) >= kHalfDepthBytes) {
        SvgRegion region;
        job.want.halfDepth = region.parse(*job.svg) && region.coveredOpaque(*job.svg);
    }
    return job;
}

void Textures::queue(const Want& want, const std::string& key, bool waiting) {
    if (pending_.count(key) || failed_.count(want.path)) return;
    Job job = jobFor(want, waiting);
    uploads_[job.id] = upload(key, want, waiting);
    pending_[key] = job.id;
    ++pendingPaths_[want.path];
    std::lock_guard<std::mutex> lock(mu_);
    jobs_.push_back(std::move(job));
    if (workers_.empty() && threads_) {
        // Two to four threads: enough to make a scene's pictures within a fade, while the main
        // thread keeps a core for itself.
        unsigned n = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
        for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
    }
    cv_.notify_one();
}

void Textures::waitFor(const std::string& key) {
    auto t0 = std::chrono::steady_clock::now();
    while (pending_.count(key)) {
        std::uint64_t id = pending_[key];
        Job mine;
        {
            std::unique_lock<std::mutex> lock(mu_);
            auto q = std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& j) { return j.id == id; });
            if (q != jobs_.end()) {
                // Not begun yet: quicker made here than after the jobs before it.
                mine = std::move(*q);
                jobs_.erase(q);
            } else if (done_.empty()) {
                doneCv_.wait(lock, [this] { return !done_.empty() || stop_; });
            }
        }
        if (mine.id) {
            ++mainRasters_;
            makeBands(mine, [this](const Band& b) {
                takeBand(b);
                return true;
            });
        }
        collectDone(1e9);
    }
    workMs_ += msSince(t0);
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
        bool ok = true;
        makeBands(job, [this, &ok](const Band& b) {
            std::size_t bytes = b.pixels ? bytesOf(b.pixels->w, b.pixels->h) : 0;
            std::unique_lock<std::mutex> lock(mu_);
            // Bands the main thread has not taken yet are memory: beyond a few, wait for it.
            cv_.wait(lock, [this] { return stop_ || doneBytes_ < kDoneBytes; });
            if (stop_) {
                if (b.pixels) SDL_FreeSurface(b.pixels);
                ok = false;
                return false;
            }
            doneBytes_ += bytes;
            done_.push_back(b);
            doneCv_.notify_all();
            return true;
        });
        bool idle = false;
        {
            std::lock_guard<std::mutex> lock(mu_);
            idle = ok && jobs_.empty();
        }
        // The scratch of making pictures is freed in the workers' own heaps: give those pages back
        // once the work is done (here, off the main thread: a trim takes milliseconds), rather than
        // keep them as resident memory for the rest of the run.
#ifdef __GLIBC__
        if (idle) malloc_trim(0);
#else
        (void)idle;  // only glibc can give the pages back
#endif
    }
}

void Textures::workBetweenFrames(double budgetMs) {
    auto t0 = std::chrono::steady_clock::now();
    while (msSince(t0) < budgetMs) {
        Job job;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (jobs_.empty()) break;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        makeBands(job, [this](const Band& b) {
            if (b.last) ++workerRasters_;
            takeBand(b);
            return true;
        });
    }
    workMs_ += msSince(t0);
}

void Textures::collectDone(double budgetMs) {
    auto t0 = std::chrono::steady_clock::now();
    bool any = false;
    for (;;) {
        Band b;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (done_.empty()) break;
            b = done_.front();
            done_.pop_front();
            doneBytes_ -= std::min(doneBytes_, b.pixels ? bytesOf(b.pixels->w, b.pixels->h) : 0);
        }
        cv_.notify_all();
        if (b.last) ++workerRasters_;
        takeBand(b);
        any = true;
        if (msSince(t0) > budgetMs) break;
    }
    if (any) workMs_ += msSince(t0);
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

SDL_Texture* Textures::outline(const Sprite& s, float px, int radius, const SDL_Vertex quad[4], int sw, int sh) {
    Want want = wantFor(s, px, quad, sw, sh, true);
    want.outline = std::clamp(radius, 1, 64);
    std::string key = want.key();
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.used = frame_;
        return it->second.tex;
    }
    if (failed_.count(s.path)) return nullptr;
    if (async_ && pending_.count(key)) waitFor(key);  // outlined art is small: waiting costs little
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.used = frame_;
        return it->second.tex;
    }
    return makeNow(want, key);
}

SDL_Texture* Textures::colouredOutline(const Sprite& s, float px, int radius, Uint32 rgb, const SDL_Vertex quad[4],
                                       int sw, int sh) {
    Want want = wantFor(s, px, quad, sw, sh, true);
    want.outline = std::clamp(radius, 1, 64);
    want.rgb = rgb & 0xFFFFFFu;
    std::string key = want.key();
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.used = frame_;
        return it->second.tex;
    }
    if (failed_.count(s.path)) return nullptr;
    if (pending_.count(key)) {
        // Made ahead for this scene: its first frame waits for it, as for all its pictures. Later
        // frames draw the white one tinted until it comes (the workers may be busy with a scene).
        if (!firstFrame_) return nullptr;
        waitFor(key);
        auto it = rasters_.find(key);
        return it != rasters_.end() ? it->second.tex : nullptr;
    }
    // A colour that keeps changing (a fade between colours) stays a tinted white silhouette.
    Seen& seen = seen_[key];
    seen.see(frame_);
    // A scene's first frame waits for its pictures anyway: its outlines come in their colours at once.
    if (seen.run < kSteadyColourFrames && !firstFrame_) return nullptr;
    if (async_) {
        queue(want, key, false);
        if (!firstFrame_) return nullptr;
        waitFor(key);
        auto it = rasters_.find(key);
        return it != rasters_.end() ? it->second.tex : nullptr;
    }
    return makeNow(want, key);
}

bool Textures::upright(const SDL_Vertex q[4]) {
    return std::fabs(q[0].position.y - q[1].position.y) < 0.01f &&
           std::fabs(q[1].position.x - q[2].position.x) < 0.01f &&
           std::fabs(q[0].position.x - q[3].position.x) < 0.01f && std::fabs(q[2].position.y - q[3].position.y) < 0.01f;
}

bool Textures::panelQuad(const SDL_Vertex q[4]) {
    return q[0].tex_coord.x == 0 && q[0].tex_coord.y == 0 && q[1].tex_coord.x == 1 && q[3].tex_coord.y == 1 &&
           upright(q) && q[1].position.x > q[0].position.x && q[3].position.y > q[0].position.y;
}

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
    region.rasterBox(f, x0, y0, x1, y1);
    // A box of a few pixels saves less than its strips cost.
    if ((x1 - x0) * (y1 - y0) * 2 < region.fullW * region.fullH) return false;
    out.w = region.fullW;
    out.h = region.fullH;
    out.box = {x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect parts[4] = {{0, 0, region.fullW, y0},
                               {0, y1, region.fullW, region.fullH - y1},
                               {0, y0, x0, y1 - y0},
                               {x1, y0, region.fullW - x1, y1 - y0}};
    for (int i = 0; i < 4; ++i) {
        out.strips[i] = whole;
        out.strips[i].w = 0;
        if (parts[i].w <= 0 || parts[i].h <= 0) continue;
        out.strips[i].w = whole.w;
        out.strips[i].cx = parts[i].x;
        out.strips[i].cy = parts[i].y;
        out.strips[i].cw = parts[i].w;
        out.strips[i].ch = parts[i].h;
    }
    return true;
}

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
    use->fill = {static_cast<Uint8>(f.rgb >> 16), static_cast<Uint8>(f.rgb >> 8), static_cast<Uint8>(f.rgb),
                 static_cast<Uint8>(f.alpha)};
    return true;
}

bool Textures::panel(const Sprite& s, float px, const SDL_Vertex quad[4], int sw, int sh, Panel& out) {
    out = Panel{};
    if (!quad || !panelQuad(quad)) return false;
    const SvgRegion::Flat* f = flatOf(s.path);
    if (!f) return false;
    Want want = wantFor(s, px, quad, sw, sh, true);
    PanelCut cut;
    if (!cutPanel(want, *f, cut)) return false;
    if (panelMade(cut, *f, &out)) {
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
    for (const Want& part : cut.strips) making = making || (part.w != 0 && pending_.count(part.key()) > 0);
    if (!making) {
        int longSide = std::max(want.w, want.h);
        float ratio =
            haveHeld ? static_cast<float>(std::max(h->second.w, h->second.h)) / static_cast<float>(longSide) : 0.f;
        bool near = haveHeld && ratio >= kNearBelow && ratio <= kNearAbove;
        if (!near || seen_[want.sizeKey()].run >= kSteadyFrames)
            for (const Want& part : cut.strips)
                if (part.w != 0 && !rasters_.count(part.key())) queue(part, part.key(), false);
    }
    if (haveHeld) panelMade(held, *f, &out);
    return true;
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
    std::string content = (bold ? "b" : "r") + std::to_string(outline) + ":" + utf8;
    std::string key = std::to_string(px) + content;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.used = frame_;
        w = it->second.w;
        h = it->second.h;
        return it->second.tex;
    }
    TTF_Font* f = font(px, bold, outline);
    if (!f) return nullptr;
    // A text whose size keeps changing (a title scaling in) makes a texture a frame: its sizes not
    // drawn in this frame or the last go now, so it holds two textures, not one per frame kept. (One
    // drawn in the last frame stays: a bake of it is keyed by its address.)
    auto& sizes = textSizes_[content];
    for (auto k = sizes.begin(); k != sizes.end();) {
        auto it = texts_.find(*k);
        if (it != texts_.end() && it->second.used + 1 >= frame_) {
            ++k;
            continue;
        }
        if (it != texts_.end()) {
            destroy(it->second.tex);
            texts_.erase(it);
        }
        k = sizes.erase(k);
    }
    sizes.push_back(key);
    ++textsMade_;
    Entry e;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) {
        // Only blanks: nothing to draw, but the run still takes its width.
        TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
        e = textEntry(nullptr, w, h, frame_);
    } else {
        e = textEntry(SDL_CreateTextureFromSurface(r_, surf), surf->w, surf->h, frame_);
        SDL_FreeSurface(surf);
        w = e.w;
        h = e.h;
        if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    }
    e.path = content;
    texts_[key] = e;
    return e.tex;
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
            if (!it->second.waiting && frame_ - it->second.used > kKeepFrames) drop(it);
            it = next;
        }
        for (auto it = seen_.begin(); it != seen_.end();)
            it = frame_ - it->second.frame > 2 ? seen_.erase(it) : std::next(it);
    }
}

void Textures::release() {
    waitingSince_ = 0;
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
    waitingSince_ = 0;
}

}  // namespace raduga
