// Text runs rendered by SDL_ttf, the fonts they use, and the soft dot particles are drawn with.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

std::string findFont(const std::string& fontDir, bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string own = fontDir + "/" + file;
    if (std::filesystem::exists(own)) return own;
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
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
    // Measured first: a font whose metrics claim a line of tens of thousands of pixels would have
    // the renderer allocate gigabytes for one caption.
    int mw = 0, mh = 0;
    const bool sane =
        TTF_SizeUTF8(f, utf8.c_str(), &mw, &mh) == 0 && mw >= 0 && mh >= 0 && mw <= kMaxTextSide && mh <= kMaxTextSide;
    SDL_Surface* surf = sane ? TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!surf) {
        // Only blanks (or a line too large to render): nothing to draw, but the run takes its width.
        w = sane ? mw : 0;
        h = sane ? mh : 0;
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

}  // namespace raduga
