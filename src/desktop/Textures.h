#pragma once
// Textures the renderer draws from: SVG art rasterised at the pixel size the screen needs
// (bucketed so a scale tween does not rasterise every frame), white silhouettes for outlines,
// text runs rendered by SDL_ttf, and a soft dot for particles. Entries unused for a while are
// freed; a screen-size change drops them all so art is re-rasterised sharp.
// Big art in the player is rasterised on a worker thread, so a scene's first frame and a resize
// do not stall on it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    SDL_Texture* sprite(const Sprite& s, float px);
    /// The sprite's coverage grown by `radius` pixels, in white, on a texture `radius` larger on every
    /// side than sprite(s, px): drawn behind the sprite in the outline colour.
    SDL_Texture* outline(const Sprite& s, float px, int radius);
    /// A font whose line is `px` pixels high (clamped to a sane range).
    TTF_Font* font(int px, bool bold, int outline = 0);
    /// One line of text in white (tint it with vertex colours); w and h receive its size in pixels.
    /// With an outline radius, the glyphs' outline only, `outline` pixels larger on every side.
    SDL_Texture* text(const std::string& utf8, int px, bool bold, int& w, int& h, int outline = 0);
    /// A white disc with a soft rim, 64 px.
    SDL_Texture* dot();

    /// Frees what was not used in the last few seconds of frames.
    void endFrame();
    /// Drops every rasterised picture (the screen size changed).
    void clearRasters();
    std::size_t rasterCount() const { return rasters_.size(); }
    /// Pictures rasterised on the main thread so far (drafts, outlines and small art).
    std::uint64_t mainThreadRasters() const { return mainRasters_; }
    /// Whether the texture is art without a see-through pixel (it may be copied without blending).
    bool isOpaque(SDL_Texture* t) const { return opaque_.count(t) > 0; }
    /// The cache's budget follows the screen: a larger screen draws the same art larger.
    void setScreenSize(int w, int h);

    /// The player rasterises big art on a worker thread (a draft or an older size shows meanwhile);
    /// screenshots leave this off so every picture is final.
    void setAsync(bool on) { async_ = on; }

    /// Rounds a wanted pixel size up to the next bucket (quarter octaves), clamped to [8, 2048].
    static int bucket(float px);

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    struct Job {
        std::string key, path;
        std::shared_ptr<const std::string> svg;
        int w = 0, h = 0;
        SDL_Surface* result = nullptr;
    };
    std::shared_ptr<const std::string> svgText(const std::string& path);
    std::string pickSize(const Sprite& s, float px, int& w, int& h, bool exactOnly = false);
    static SDL_Surface* rasteriseAt(const std::string& svg, int w, int h, bool argb);
    SDL_Surface* rasterise(const Sprite& s, float px, std::string& key, bool argb);
    SDL_Texture* upload(const std::string& key, SDL_Surface* rgba);
    SDL_Texture* anyRaster(const std::string& path);
    void work();
    void collectDone();
    bool async_ = false;
    std::thread worker_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    std::vector<Job> done_;
    bool stop_ = false;
    std::unordered_set<std::string> pending_;
    void keep(const std::string& key, SDL_Texture* tex, int w, int h);
    void drop(std::unordered_map<std::string, Entry>::iterator it);
    std::size_t rasterBytes_ = 0;
    std::size_t rasterBudget_;
    std::uint64_t mainRasters_ = 0;
    std::unordered_set<SDL_Texture*> opaque_;
    SDL_Renderer* r_;
    std::string fontDir_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> svg_;
    std::unordered_map<std::string, Entry> rasters_;
    std::unordered_map<std::string, Entry> texts_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, bool> failed_;
    struct Seen {
        std::uint64_t frame = ~0ull;
        int run = 0;
    };
    std::unordered_map<std::string, Seen> seen_;
    SDL_Texture* dot_ = nullptr;
};

/// The font file: assets/fonts, else the system's DejaVu.
std::string findFont(const std::string& fontDir, bool bold);

}  // namespace raduga
