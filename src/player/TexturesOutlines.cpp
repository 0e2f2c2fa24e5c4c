// Outlines: the sprite's silhouette grown by a radius, in white to be tinted, or in a colour held.
#include <algorithm>

#include "platform/render/Sprite.h"
#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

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

}  // namespace raduga
