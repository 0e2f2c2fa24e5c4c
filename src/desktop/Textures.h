#pragma once
// Textures the renderer draws from: SVG art rasterised at the pixel size the screen needs
// (bucketed so a scale tween does not rasterise every frame), white silhouettes for outlines,
// text runs rendered by SDL_ttf, and a soft dot for particles. Entries unused for a while are
// freed; a screen-size change drops them all so art is re-rasterised sharp.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace raduga {

struct Sprite;

class Textures {
public:
    Textures(SDL_Renderer* r, std::string fontDir);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// The sprite rasterised to cover about `px` pixels on its longer side; nullptr when it cannot load.
    /// Transient: valid until the next endFrame().
    SDL_Texture* sprite(const Sprite& s, float px, bool silhouette = false);
    /// A font whose line is `px` pixels high (clamped to a sane range).
    TTF_Font* font(int px, bool bold);
    /// One line of text in white (tint it with vertex colours); w and h receive its size in pixels.
    SDL_Texture* text(const std::string& utf8, int px, bool bold, int& w, int& h);
    /// A white disc with a soft rim, 64 px.
    SDL_Texture* dot();

    /// Frees what was not used in the last few seconds of frames.
    void endFrame();
    /// Drops every rasterised picture (the screen size changed).
    void clearRasters();
    std::size_t rasterCount() const { return rasters_.size(); }

    /// Rounds a wanted pixel size up to the next bucket (quarter octaves), clamped to [8, 2048].
    static int bucket(float px);

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    const std::string& svgText(const std::string& path);
    SDL_Renderer* r_;
    std::string fontDir_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, std::string> svg_;
    std::unordered_map<std::string, Entry> rasters_;
    std::unordered_map<std::string, Entry> texts_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, bool> failed_;
    SDL_Texture* dot_ = nullptr;
};

/// The font file: assets/fonts, else the system's DejaVu.
std::string findFont(const std::string& fontDir, bool bold);

}  // namespace raduga
