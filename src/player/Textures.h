#pragma once
// Textures the renderer draws from: SVG art rasterised at the pixel size the screen needs, white
// silhouettes for outlines, text runs rendered by SDL_ttf, and a soft dot for particles. Entries
// unused for a while are freed; a screen-size change drops them all so art is re-rasterised sharp.
//
// In the player, pictures are made by a small pool of worker threads: a scene's pictures are made
// while the fade-out before it runs (from its announcement on), so its first frame draws final art,
// and with them, within a bound, what its scripts are likely to deal soon after; a picture
// whose size keeps changing (an animated scale) is drawn from the nearest raster of it rather than
// rasterised again. Big pictures are made and uploaded in bands, so no full-size copy of one is
// held beside its texture, and a picture much larger than the screen is made only where it shows.
// Textures are created and filled on the main thread only (SDL's rule for renderers).
// One file per part: Textures.cpp (the cache), TexturesSizes, TexturesWorkers, TexturesBands,
// TexturesPanels, TexturesOutlines, TexturesText, TexturesPrepare; pixel loops in Pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "player/SvgRegion.h"

namespace raduga {

struct Sprite;
struct Affine2;
class Runtime;
class TweenEngine;
class Node;
class Projection;

class Textures {
public:
    Textures(SDL_Renderer* r, std::string fontDir);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// A texture and the part of its picture it holds, as fractions of the whole from its top-left.
    struct Piece {
        SDL_Texture* tex = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        bool whole() const { return u0 <= 0 && v0 <= 0 && u1 >= 1 && v1 >= 1; }
    };

    /// The sprite rasterised to cover about `px` pixels on its longer side; nullptr when it cannot load.
    /// Transient: valid until the next endFrame().
    SDL_Texture* sprite(const Sprite& s, float px);
    /// The same for a sprite drawn on `quad` (corners on a screen of w x h, texture coordinates
    /// 0 or 1), at the quad's proportions: a picture far larger than the screen may come as the
    /// part of it that shows, unless it is wanted `whole` (an outlined one). `restPx`: the long
    /// side it comes to rest at (where its scale tweens end; 0 when it shrinks away), below 0 when
    /// not known: a picture growing in is then made once, at that size.
    Piece sprite(const Sprite& s, float px, const SDL_Vertex quad[4], int w, int h, bool whole = false,
                 float restPx = -1);
    /// Moves the corners of a quad made for the whole picture onto the piece (an affine quad).
    static void fitQuad(SDL_Vertex quad[4], const Piece& p);
    /// The sprite's coverage grown by `radius` pixels, in white, on a texture `radius` larger on every
    /// side than sprite(s, px): drawn behind the sprite in the outline colour.
    SDL_Texture* outline(const Sprite& s, float px, int radius, const SDL_Vertex quad[4] = nullptr, int w = 0,
                         int h = 0);
    /// The same silhouette in an outline colour (0xRRGGBB) of its own, drawn untinted: the software
    /// renderer copies it 1:1 instead of tinting (or baking a tinted copy of) the white one. Only an
    /// outline of a colour held a few frames, or made ahead for its scene, is made so; nullptr
    /// meanwhile (draw the white one tinted).
    SDL_Texture* colouredOutline(const Sprite& s, float px, int radius, Uint32 rgb, const SDL_Vertex quad[4], int w,
                                 int h);
    /// A picture of one plain rectangle (a sheet, a panel, a night over a room) comes as its frame,
    /// up to four strips of its raster, and the flat box between them as a colour: a screenful of
    /// one colour then holds no pixels, and is filled rather than copied.
    struct Panel {
        bool ready = false;          ///< false: its parts are being made (draw nothing yet)
        int w = 0, h = 0;            ///< the raster the parts are cut from
        SDL_Rect box{};              ///< the flat box, in its pixels
        SDL_Color fill{};            ///< the box's colour, straight alpha
        SDL_Texture* strip[4] = {};  ///< top, bottom, left and right of it; nullptr where none is
    };
    /// False when the sprite's art is no such picture, or the quad not upright (`panelQuad`).
    bool panel(const Sprite& s, float px, const SDL_Vertex quad[4], int sw, int sh, Panel& out);
    /// A quad whose sides run along the screen's axes.
    static bool upright(const SDL_Vertex quad[4]);
    /// A quad drawn as a panel may be: upright, its corners as a sprite's, neither flipped nor turned.
    static bool panelQuad(const SDL_Vertex quad[4]);
    /// The object's world matrix with every scale tween running on it or its parents at its end;
    /// false when none runs.
    static bool restingMatrix(const TweenEngine& tweens, const Node& o, Affine2& out);
    /// Whether pictures are drawn on the CPU (SDL's software renderer).
    bool software() const { return software_; }
    /// A font whose line is `px` pixels high (clamped to a sane range).
    TTF_Font* font(int px, bool bold, int outline = 0);
    /// One line of text in white (tint it with vertex colours); w and h receive its size in pixels.
    /// With an outline radius, the glyphs' outline only, `outline` pixels larger on every side.
    SDL_Texture* text(const std::string& utf8, int px, bool bold, int& w, int& h, int outline = 0);
    /// A white disc with a soft rim, 64 px.
    SDL_Texture* dot();

    /// Before a frame is drawn (player only): on the first frame of a scene makes what it still
    /// lacks, on the workers. `screen` is the frame's projection, the renderer's own. From the
    /// first call on, a scene announced as coming (SceneSwitcher::expect) has its pictures started
    /// on the workers at the next of these calls, in the same frame, at this screen's size.
    void prepareScene(Runtime& rt, const Projection& screen);

    /// This frame, though a scene's first, draws what there is rather than wait for its pictures
    /// (it lies under a cover that hides them): they come in the next frames.
    void waitNotThisFrame() { firstFrame_ = false; }
    /// Frees what was not used in the last few seconds of frames.
    void endFrame();
    /// Drops every rasterised picture (the screen size changed).
    void clearRasters();
    std::size_t rasterCount() const { return rasters_.size(); }
    /// Bytes of pixels the rasters hold.
    std::size_t rasterBytes() const { return rasterBytes_; }
    /// Pictures rasterised on the main thread so far.
    std::uint64_t mainThreadRasters() const { return mainRasters_; }
    /// Text textures held, and how many were rendered so far.
    std::size_t textCount() const { return texts_.size(); }
    std::uint64_t textsMade() const { return textsMade_; }
    /// Times a frame waited for a picture being made, so far.
    std::uint64_t waits() const { return waits_; }
    /// Pictures queued for the workers or being made, not yet uploaded.
    std::size_t picturesUnderway() const { return pending_.size(); }
    /// Pictures the workers made so far (without threads: made between frames in their stead).
    std::uint64_t workerRasters() const { return workerRasters_; }
    /// Milliseconds the main thread spent in the last frame rasterising, uploading and waiting for
    /// pictures (the work that is not drawing).
    double lastFrameWorkMs() const { return lastWorkMs_; }
    /// Whether the texture is art without a see-through pixel (it may be copied without blending).
    bool isOpaque(SDL_Texture* t) const { return opaque_.count(t) > 0; }
    /// The cache's budget follows the screen: a larger screen draws the same art larger.
    void setScreenSize(int w, int h);

    /// The player makes pictures on the workers; screenshots leave this off so every picture is
    /// made at once on the calling thread.
    void setAsync(bool on) { async_ = on; }
    bool async() const { return async_; }
    /// Off where no threads can be started (the browser): what the workers would make is made on
    /// the main thread at the end of each frame, a few milliseconds of it a frame.
    void setThreads(bool on) { threads_ = on; }
    /// Threads started so far to make pictures.
    std::size_t threadCount() const { return workers_.size(); }

    /// Rounds a wanted pixel size up to the next bucket (quarter octaves), clamped to [8, 2048].
    static int bucket(float px);

    /// One picture to make: the art at a raster size, maybe only a region of it, maybe outlined.
    struct Want {
        std::string path, name;              ///< the file, and the art's name for messages
        int w = 0, h = 0;                    ///< the whole raster's size
        int cx = 0, cy = 0, cw = 0, ch = 0;  ///< the region made (cw 0: all of it)
        int outline = 0;                     ///< radius of the grown silhouette instead of the picture
        bool halfDepth = false;              ///< opaque and big: kept in 16 bits a pixel (software drawing)
        Uint32 rgb = 0xFFFFFF;               ///< an outline's colour
        std::string key() const;
        /// The art at its raster size alone (no region, no outline): what a size held is counted by.
        std::string sizeKey() const { return path + '@' + std::to_string(w) + 'x' + std::to_string(h); }
    };

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;  ///< the texture's own size
        std::uint64_t used = 0;
        std::string path;
        int fullW = 0, fullH = 0;  ///< the whole picture's raster size
        int cx = 0, cy = 0;        ///< where the texture's region starts in it
        bool waiting = false;      ///< made for a scene not shown yet: kept until it is
        int depth = 4;             ///< bytes a pixel
    };
    struct Job {
        std::uint64_t id = 0;
        Want want;
        std::shared_ptr<const std::string> svg;
        bool waiting = false;
    };
    struct Band {
        std::uint64_t job = 0;
        int y = 0;  ///< row of the region this band starts at
        SDL_Surface* pixels = nullptr;
        bool last = false, failed = false;
        bool argb = false;             ///< swapped into ARGB order already
        bool rgb565 = false;           ///< and then packed into 16 bits
        bool opaque = false;           ///< no see-through pixel (found on the worker)
        int regionW = 0, regionH = 0;  ///< made in bands: the region's size (0: in one piece)
        int fullW = 0, fullH = 0, cx = 0, cy = 0;
    };
    struct Upload {
        std::string key;
        Want want;
        SDL_Texture* tex = nullptr;
        bool opaque = true, waiting = false;
        int depth = 4;
    };

    /// A panel's parts at the whole raster `whole`: its box, and the strips' wants (w 0: none).
    struct PanelCut {
        int w = 0, h = 0;  ///< the whole raster's size, as the rasteriser makes it
        SDL_Rect box{};
        Want strips[4];
    };
    /// The flat box of the art, or nullptr when it has none (read once per file).
    const SvgRegion::Flat* flatOf(const std::string& path);
    bool cutPanel(const Want& whole, const SvgRegion::Flat& f, PanelCut& out);
    /// Whether every strip of the cut is made; with `use`, marks them drawn and gives the panel.
    bool panelMade(const PanelCut& cut, const SvgRegion::Flat& f, Panel* use);
    static Upload upload(const std::string& key, const Want& want, bool waiting);
    static Entry textEntry(SDL_Texture* tex, int w, int h, std::uint64_t used);
    std::shared_ptr<const std::string> svgText(const std::string& path);
    /// The raster for a long side of `px`, at the art's proportions or at `drawnAspect` (w / h) when
    /// that is above 0.
    Want pickSize(const Sprite& s, float px, bool exactOnly, int maxSide, float drawnAspect = 0);
    static void makeBands(const Job& job, const std::function<bool(const Band&)>& give);
    SDL_Texture* uploadWhole(const std::string& key, const Want& want, SDL_Surface* surf, bool waiting);
    void takeBand(const Band& b);
    SDL_Texture* makeNow(const Want& want, const std::string& key);
    void queue(const Want& want, const std::string& key, bool waiting);
    /// The job for a picture: its art's text, and whether it is kept in 16 bits a pixel.
    Job jobFor(const Want& want, bool waiting);
    void waitFor(const std::string& key);
    const Entry* nearest(const Want& want) const;
    Piece pieceOf(Entry& e);
    Want wantFor(const Sprite& s, float px, const SDL_Vertex* quad, int sw, int sh, bool whole = false);
    void work();
    /// Without threads: the queued pictures made here, for about `budgetMs`.
    void workBetweenFrames(double budgetMs);
    void collectDone(double budgetMs);
    void keep(const std::string& key, Entry e);
    void drop(std::unordered_map<std::string, Entry>::iterator it);
    void release();
    /// Queues what a scene draws on `screen`: the coming scene `coming`'s (announced), or without
    /// one the current scene's when it is new (or the screen is).
    void prepare(Runtime& rt, const Projection& screen, const std::string* coming);

    bool async_ = false;
    bool threads_ = true;
    bool software_ = false;  ///< the renderer draws on the CPU: a smaller pixel is less memory for little time
    std::vector<std::thread> workers_;
    std::mutex mu_;
    std::condition_variable cv_, doneCv_;
    std::deque<Job> jobs_;
    std::deque<Band> done_;
    std::size_t doneBytes_ = 0;
    bool stop_ = false;
    std::uint64_t nextJob_ = 1;
    std::unordered_map<std::string, std::uint64_t> pending_;  ///< key -> job, until uploaded
    std::unordered_map<std::string, int> pendingPaths_;       ///< art -> pictures of it being made
    std::unordered_map<std::uint64_t, Upload> uploads_;
    std::size_t rasterBytes_ = 0;
    std::size_t rasterBudget_;
    std::uint64_t mainRasters_ = 0, workerRasters_ = 0, textsMade_ = 0, waits_ = 0;
    double workMs_ = 0, lastWorkMs_ = 0;
    std::unordered_set<SDL_Texture*> opaque_;
    SDL_Renderer* r_;
    std::string fontDir_;
    std::uint64_t frame_ = 0;
    std::uint64_t loadsSeen_ = ~0ull;
    /// The announcements listened to, ending with this cache.
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    const Runtime* listening_ = nullptr;
    std::optional<std::string> announced_;  ///< a scene told as coming since the last frame was drawn
    int screenW_ = 0, screenH_ = 0;
    std::uint64_t waitingSince_ = 0;
    /// Made for what a coming scene's scripts are likely to show (not what it holds as loaded):
    /// kept unshown until `foreseenUntil_`, past the deal that follows its fade-in.
    std::unordered_set<std::string> foreseen_;
    std::uint64_t foreseenUntil_ = 0;
    bool firstFrame_ = false;  ///< this frame is a scene's (or a screen size's) first
    std::unordered_map<std::string, std::shared_ptr<const std::string>> svg_;
    std::unordered_map<std::string, Entry> rasters_;
    std::unordered_map<std::string, Entry> texts_;                         ///< path: the text without its size
    std::unordered_map<std::string, std::vector<std::string>> textSizes_;  ///< text -> its keys, one per size
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, bool> failed_;
    std::unordered_map<std::string, std::unique_ptr<SvgRegion::Flat>> flats_;  ///< path -> its flat box, if any
    std::unordered_map<std::string, Want> heldPanels_;  ///< path -> the raster its panel was drawn from last
    struct Seen {
        std::uint64_t frame = ~0ull;
        int run = 0;  ///< frames running it was asked for
        /// Asked for in `now`: the run goes on from the frame before, or starts again.
        void see(std::uint64_t now) {
            if (frame + 1 == now)
                ++run;
            else if (frame != now)
                run = 1;
            frame = now;
        }
    };
    std::unordered_map<std::string, Seen> seen_;
    SDL_Texture* dot_ = nullptr;
};

/// The font file: assets/fonts, else the system's DejaVu.
std::string findFont(const std::string& fontDir, bool bold);

}  // namespace raduga
