#pragma once
// Draws what the platform's state says, with any SDL renderer (the window's, or the software one
// on a surface for screenshots):
//   world: sprites (tint, alpha, rotation, scale, tilt, flip, outline, masks), world texts, lines,
//          trails and particles, sorted by sorting group, then sorting order, then hierarchy order,
//          through the main camera (orthographic, any aspect: the height shows 2 x size units);
//   then the interface canvases in rising sorting order, each in hierarchy order (the fade
//   image's canvas sits above the rest; what lies inside a scroll view is clipped to its
//   viewport), then the device overlays.
//
// Masks: a masked sprite is drawn on its own into a scratch target, the union of the scene's
// sprite masks into a second one, and the first one's alpha is multiplied by the mask's coverage
// (inside) or its complement (outside) before it is composed onto the screen. The multiply is a
// custom blend mode where the renderer has them (GPU) and a pixel loop over the sprite's screen
// box where it does not (the software renderer of screenshots); both give the same picture.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "player/Projection.h"
#include "player/Textures.h"

namespace raduga {

class Runtime;
class DesktopDevice;
class SpriteView;
class Cutout;
class Text;
class Polyline;
class TrailLine;
class Sparks;
class Image;
class Scroller;
class TweenEngine;
class Node;

class Renderer {
public:
    /// fontDir: where DejaVuSans(-Bold).ttf are looked for first.
    Renderer(SDL_Renderer* r, const std::string& fontDir);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The whole frame of rt: clear, world, canvases. Call present yourself.
    void render(Runtime& rt);
    /// A plain screen with the message (a scene that could not load).
    void renderError(const std::string& message);
    /// Toast and dialog of the desktop device, above everything.
    void renderOverlay(const DesktopDevice& d);

    Textures& textures() { return tex_; }
    /// Baking steady drawings (software renderer only; on by default there), outlines of a steady
    /// colour among them, made in that colour. Off: every drawing is drawn as it is, each frame.
    void setBaking(bool on);
    /// Drawings baked and drawn from their bake in the last frame.
    std::size_t bakedDrawings() const { return bakedDrawings_; }

private:
    struct Mask {
        const Cutout* mask;
        Affine2 toScreen;
    };
    struct Quad {
        SDL_Vertex v[4];
    };

    struct Item;

    // The frame's phases, in order.
    Projection beginFrame(Runtime& rt, SDL_Color& background);  ///< screen size, target, projection
    void clear(SDL_Color background);
    /// Every drawable that shows: world items, canvas items, and the masks.
    void gather(Runtime& rt, const Affine2& view, std::vector<Item>& world, std::vector<Item>& ui);
    static void sortItems(std::vector<Item>& items);
    void drawWorld(const std::vector<Item>& items, const Affine2& view, double now);
    void drawCanvases(const std::vector<Item>& items, const Projection& screen);
    /// The topmost flat picture of the canvases that covers the whole screen, or end().
    std::vector<Item>::iterator screenCover(std::vector<Item>& ui, const Projection& screen) const;
    static constexpr Uint8 kNoWaitAlpha = 230;  // a cover this opaque hides pictures still coming
    SDL_Rect viewportClip(const Scroller& scroll, const Affine2& toScreen) const;

    void updateSize();
    /// Where the object's scale tweens end, through `toScreen`, in `out`; nullptr when none runs.
    const Affine2* resting(const Node& o, const Affine2& toScreen, Affine2& out) const;
    /// The squash of a pressed object, through `toScreen`, for what is drawn under it (identity when
    /// no finger holds it or a parent of it).
    Affine2 pressSquash(const Node& o, const Affine2& toScreen) const;
    /// The nearest lifted piece the object belongs to, or nullptr.
    const Node* liftedPiece(const Node& o) const;
    /// The faint shadow under a lifted piece: its sprites again, dark and a little down and right.
    void drawShadow(const std::vector<Item>& items, const Node& piece, const Affine2& view);
    /// `rest`: where the sprite's scale tweens end (view included), nullptr when none runs.
    /// `shade`: draw it in this colour (its own alpha times the shade's), with no outline.
    void drawSprite(const SpriteView& sr, const Affine2& m, const Affine2* rest, const SDL_Color* shade = nullptr);
    /// A panel's strips and flat box on the sprite's quad, tinted by `tint`, edge to edge on whole pixels.
    void drawPanel(const Textures::Panel& p, const Quad& q, SDL_Color tint);
    void drawMasked(const SpriteView& sr, SDL_Texture* tex, SDL_Texture* outline, const Quad& q,
                    const Quad& outlineQuad);
    void drawText(const Text& t, const Affine2& m);
    void drawLine(const Polyline& l, const Affine2& view);
    void drawTrail(const TrailLine& t, const Affine2& view, double now);
    void drawParticles(const Sparks& p, const Affine2& view);
    void drawImage(const Image& img, const Affine2& m, const Affine2* rest);
    void drawRibbon(const std::vector<Vec2>& pts, const std::vector<float>& widths, const std::vector<Color>& colors);
    void quad(SDL_Texture* tex, const Quad& q);
    void fillRoundedRect(const SDL_FRect& r, float radius, SDL_Color c);
    void textBox(const std::string& utf8, const SDL_FRect& box, int px, SDL_Color c, bool wrap);
    SDL_Texture* scratch(int i, int w, int h);
    /// One textured (or flat) quad; `raw` writes its pixels without blending (into a bake).
    void drawQuad(SDL_Texture* tex, const Quad& q, bool raw);
    /// The software renderer blends a tinted, faded, scaled or turned picture several times slower
    /// than a plain 1:1 copy: a drawing that holds for a few frames is baked into a texture of its
    /// screen box and copied 1:1 from then on. False: draw it yourself.
    bool drawBaked(SDL_Texture* tex, const Quad& q);
    /// A see-through flat box of a large part of the screen (software renderer); false: fill it yourself.
    bool drawCover(const SDL_Rect& box, SDL_Color c);
    std::size_t bakeBudget() const;
    SDL_Texture* drawnBake(SDL_Texture* tex, const Quad& local, int w, int h);
    /// Frees the bakes not drawn this frame (all of them with `all`).
    void endBakes(bool all);

    SDL_Renderer* r_;
    Textures tex_;
    const TweenEngine* tweens_ = nullptr;  ///< this frame's
    int w_ = 0, h_ = 0;
    float ppu_ = 100;  // world pixels per unit this frame
    std::vector<Mask> masks_;
    std::vector<const Node*> pressed_, lifted_;  ///< this frame's, from the pointer router
    SDL_Texture* scratch_[2] = {nullptr, nullptr};
    int scratchW_[2] = {0, 0}, scratchH_[2] = {0, 0};
    SDL_Texture* composed_ = nullptr;  // the software path's result
    int composedW_ = 0, composedH_ = 0;
    SDL_Texture* cover_ = nullptr;  // rows of a cover's colour, as wide as the screen
    int coverW_ = 0;
    Uint32 coverRgb_ = 0;
    static constexpr int kCoverRows = 64;
    static constexpr int kCoverShare = 8;  // a box of at least 1/8 of the screen is copied as a cover
    SDL_BlendMode keepInside_, keepOutside_;
    bool customBlend_ = false;
    bool software_ = false;

    static constexpr int kBakeAfter = 3;            // frames a drawing must hold before it is baked
    static constexpr int kBakeBigAfter = 30;        // the same for one over a quarter of the screen
    static constexpr int kBakeMinArea = 32 * 32;    // smaller drawings cost less than their bookkeeping
    static constexpr int kTextSteadyFrames = 3;     // a text size held this long is rendered exactly
    static constexpr float kTextHoldBelow = 0.75f;  // glyphs scaled up at most 1/0.75 ...
    static constexpr float kTextHoldAbove = 1.3f;   // ... or down to 1/1.3 while the size moves
    static constexpr float kTextAhead = 1.2f;       // a growing text is rendered this much larger
    struct Bake {
        SDL_Texture* tex = nullptr;
        std::uint64_t frame = ~0ull;
        int run = 0;
        std::size_t bytes = 0;
    };
    std::unordered_map<std::string, Bake> bakes_;
    /// A text whose size keeps changing (a title pulsing) is drawn from the glyphs of a size held
    /// for a few frames, scaled, instead of rendering them anew each frame: by its text and weight.
    struct TextHold {
        std::uint64_t frame = 0;
        int px = 0, run = 0;  ///< the size asked for, and for how many frames running
        int drawn = 0;        ///< the size its glyphs are rendered at
    };
    int heldTextSize(const Text& t, int px);
    std::unordered_map<std::string, TextHold> textHolds_;
    std::size_t bakedBytes_ = 0;
    std::size_t bakedDrawings_ = 0, bakedNow_ = 0;
    bool baking_ = true;
    std::uint64_t frame_ = 0;
};

}  // namespace raduga
