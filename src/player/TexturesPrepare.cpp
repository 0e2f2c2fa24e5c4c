// Implements Textures::prepareScene: which pictures a scene draws, at which sizes, found by walking
// its objects as the renderer would draw them (the next scene's from a copy that never wakes); and
// Textures::restingMatrix, where a growing one comes to rest.
#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Node.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneSwitcher.h"
#include "platform/scene/Template.h"
#include "platform/script/Registry.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Ui.h"
#include "player/Projection.h"
#include "player/SvgRegion.h"
#include "player/Textures.h"
#include "player/TexturesShared.h"

namespace raduga {

using namespace cache;

namespace {

float colLen(float x, float y) { return std::sqrt(x * x + y * y); }

/// One picture a walk found: the art, its long side in pixels, and for world sprites the quad
/// it is drawn on and the outline's width in pixels.
struct Found {
    const Sprite* sprite;
    float px;
    bool hasQuad;
    SDL_Vertex quad[4];
    float outlinePx, spanX;
    bool whole = false;     ///< outlined: made whole, never only where it shows
    bool plain = false;     ///< neither outlined, masked nor flipped: may be drawn as a panel
    Uint32 outlineRgb = 0;  ///< the outline's colour, 0xRRGGBB
    bool foreseen = false;  ///< a guess at what the scene's scripts will show, not what it holds now
};

Uint32 rgbOf(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

/// What the objects draw: world sprites through `view`, interface images through their canvas, and
/// sprite masks. Sprites that are see-through now are taken too (they are usually about to fade
/// in), unless they would cover more than a quarter of the screen: a night over the whole room
/// would hold a screenful of memory until it falls, and comes a frame into its fade, barely seen.
/// Where an object of a scene not yet woken comes to rest: an object at no scale is one its
/// scripts grow in (as the games deal their pictures), to its full size.
Affine2 grownWorld(const Node& o, bool& grown) {
    Vec3 s = o.transform().localScale();
    if (s.x == 0 && s.y == 0) {
        s = {1, 1, 1};
        grown = true;
    }
    Affine2 local = o.transform().localMatrixAt(s);
    return o.parent() ? grownWorld(*o.parent(), grown) * local : local;
}

/// A world sprite `s` drawn by `sr` through `m` (world units to pixels); false when too small to see
/// or a big see-through one (see walk).
bool spriteFound(const SpriteView& sr, const Sprite* s, const Affine2& m, const Node& o, const Projection& screen,
                 Found& f) {
    const Affine2& view = screen.world();
    const int w = screen.width(), h = screen.height();
    Vec2 size = sr.size.x > 0 ? sr.size : s->size;
    float sx = colLen(m.a, m.b) * size.x, sy = colLen(m.c, m.d) * size.y;
    if (sx < 0.5f && sy < 0.5f) return false;
    if (sr.color.a <= 0 && sx * sy > static_cast<float>(w) * static_cast<float>(h) / 4) return false;
    float aspect = s->size.y > 0 ? s->size.x / s->size.y : 1.f;
    float longSide = aspect >= 1 ? std::max(sx, sy * aspect) : std::max(sy, sx / aspect);
    f = Found{s, longSide, true, {}, 0, sx};
    // The corners as the renderer makes them: top-left of the texture at (x0, y1).
    float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    float u0 = sr.mirrorX ? 1.f : 0.f, u1 = 1.f - u0, vt = sr.mirrorY ? 1.f : 0.f, vb = 1.f - vt;
    auto at = [&](float x, float y) {
        Vec3 q = m.apply(Vec3{x, y, 0});
        return SDL_FPoint{q.x, q.y};
    };
    f.quad[0] = {at(x0, y1), {255, 255, 255, 255}, {u0, vt}};
    f.quad[1] = {at(x1, y1), {255, 255, 255, 255}, {u1, vt}};
    f.quad[2] = {at(x1, y0), {255, 255, 255, 255}, {u1, vb}};
    f.quad[3] = {at(x0, y0), {255, 255, 255, 255}, {u0, vb}};
    const Outline* ol = o.get<Outline>();
    if (ol && ol->enabled() && ol->color.a > 0 && ol->width > 0) {
        f.outlinePx = std::max(1.f, ol->width * view.a);
        f.whole = true;
        f.outlineRgb = rgbOf(ol->color);
    }
    f.plain = !f.whole && sr.maskRule == MaskRule::None && !sr.mirrorX && !sr.mirrorY;
    return true;
}

void walk(Node& o, const Projection& screen, std::vector<Found>& out, const TweenEngine* tweens, bool coming) {
    const Affine2& view = screen.world();
    if (!o.liveInTree()) return;
    const Canvas* canvas = o.getAbove<Canvas>();
    if (canvas && !canvas->enabled()) return;
    bool grown = false;
    Affine2 world = coming ? grownWorld(o, grown) : o.transform().worldMatrix();
    for (const auto& up : o.components()) {
        const Component* c = up.get();
        if (!c->enabled()) continue;
        if (canvas) {
            const auto* img = dynamic_cast<const Image*>(c);
            if (!img || !img->sprite || img->size.x <= 0 || img->size.y <= 0) continue;
            Affine2 m = screen.canvas(*canvas) * world;
            float px = std::max(colLen(m.a, m.b) * img->size.x, colLen(m.c, m.d) * img->size.y);
            Found f{img->sprite, px, false, {}, 0, 0};
            // Its corners as the renderer makes them, for a panel; its picture is made as it always was.
            float hx = img->size.x / 2, hy = img->size.y / 2;
            auto at = [&](float x, float y) {
                Vec3 q = m.apply(Vec3{x, y, 0});
                return SDL_FPoint{q.x, q.y};
            };
            f.quad[0] = {at(-hx, hy), {255, 255, 255, 255}, {0, 0}};
            f.quad[1] = {at(hx, hy), {255, 255, 255, 255}, {1, 0}};
            f.quad[2] = {at(hx, -hy), {255, 255, 255, 255}, {1, 1}};
            f.quad[3] = {at(-hx, -hy), {255, 255, 255, 255}, {0, 1}};
            f.plain = true;
            f.foreseen = grown;
            out.push_back(f);
        } else if (const auto* sr = dynamic_cast<const SpriteView*>(c)) {
            if (!sr->sprite) continue;
            // Growing in (a scale tween from nothing, as dealt pictures do): made at its end.
            Affine2 rest;
            Affine2 m = view * (tweens && Textures::restingMatrix(*tweens, o, rest) ? rest : world);
            Found f;
            if (!spriteFound(*sr, sr->sprite, m, o, screen, f)) continue;
            f.foreseen = grown;
            out.push_back(f);
        } else if (const auto* mk = dynamic_cast<const Cutout*>(c)) {
            if (!mk->sprite) continue;
            Affine2 m = view * world;
            Vec2 size = mk->size.x > 0 ? mk->size : mk->sprite->size;
            out.push_back(
                {mk->sprite, std::max(colLen(m.a, m.b) * size.x, colLen(m.c, m.d) * size.y), false, {}, 0, 0});
        }
    }
}

void walkTree(Node& o, const Projection& screen, std::vector<Found>& out) {
    walk(o, screen, out, nullptr, true);
    for (Node* ch : o.children()) walkTree(*ch, screen, out);
}

/// The art and templates a scene's scripts hold in their fields (alone, in lists, in records), by
/// name: the fields' scene-file form names each asset with its kind.
void fieldAssets(const nlohmann::json& j, std::vector<std::string>& art, std::vector<std::string>& templates) {
    if (j.is_string()) {
        const std::string& t = j.get_ref<const std::string&>();
        if (t.starts_with("art:")) art.push_back(t.substr(4));
        if (t.starts_with("template:")) templates.push_back(t.substr(9));
    } else if (j.is_array() || j.is_object()) {
        for (const auto& x : j) fieldAssets(x, art, templates);
    }
}

void unique(std::vector<std::string>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

/// What the scripts of a scene not yet woken are likely to show: art held in their fields, drawn
/// by a sprite view of the scene that shows nothing yet or shows art they hold (one they change
/// among it), at that view's size when grown in.
/// `templates` receives the templates the scripts hold, which they copy into the scene.
void foresee(const std::vector<Node*>& roots, const Projection& screen, Assets& assets, std::vector<Found>& out,
             std::vector<std::string>& templates) {
    std::vector<std::string> names;
    std::vector<std::pair<const SpriteView*, Node*>> views;
    std::function<void(Node&)> gather = [&](Node& o) {
        if (!o.liveInTree()) return;
        for (const auto& up : o.components()) {
            const Component* c = up.get();
            if (const auto* sr = dynamic_cast<const SpriteView*>(c)) {
                if (sr->enabled() && !o.getAbove<Canvas>()) views.emplace_back(sr, &o);
            } else if (const TypeInfo* t = c->typeInfo(); t && t->isScript) {
                for (const FieldInfo& f : t->fields)
                    if (f.write) fieldAssets(f.write(*c), names, templates);
            }
        }
        for (Node* ch : o.children()) gather(*ch);
    };
    for (Node* r : roots) gather(*r);
    unique(names);
    unique(templates);
    for (const std::string& name : names) {
        std::string err;
        const Sprite* s = assets.get<Sprite>(name, err);
        if (!s) continue;
        for (auto [sr, o] : views) {
            if (sr->sprite == s || (sr->sprite && !std::binary_search(names.begin(), names.end(), sr->sprite->name)))
                continue;
            bool grown = false;
            Found f;
            if (!spriteFound(*sr, s, screen.world() * grownWorld(*o, grown), *o, screen, f)) continue;
            f.foreseen = true;
            out.push_back(f);
        }
    }
}

}  // namespace

bool Textures::restingMatrix(const TweenEngine& tweens, const Node& o, Affine2& out) {
    Vec3 to;
    bool mine = tweens.scaleTarget(&o, to);
    Affine2 above;
    bool moved = o.parent() && restingMatrix(tweens, *o.parent(), above);
    if (!mine && !moved) return false;
    Affine2 local = mine ? o.transform().localMatrixAt(to) : o.transform().localMatrix();
    out = !o.parent() ? local : (moved ? above : o.parent()->transform().worldMatrix()) * local;
    return true;
}

void Textures::prepareScene(Runtime& rt, const Projection& screen) {
    if (!async_) return;
    if (listening_ != &rt) {
        listening_ = &rt;
        rt.scenes().onExpected(alive_, [this](const std::string& name) {
            // Told during the game's step, while its scripts run: the copy is built when this
            // frame is drawn, not in the middle of their update.
            announced_ = name;
        });
    }
    prepare(rt, screen, nullptr);
    if (announced_) {
        const std::string coming = std::move(*announced_);
        announced_.reset();
        prepare(rt, screen, &coming);
    }
}

void Textures::prepare(Runtime& rt, const Projection& screen, const std::string* coming) {
    const int w = screen.width(), h = screen.height();
    auto t0 = std::chrono::steady_clock::now();
    SceneSwitcher& scenes = rt.scenes();
    std::vector<Found> found;
    bool next = coming != nullptr;
    if (next) {
        std::vector<std::string> templates;
        std::optional<Projection> seen;
        scenes.preview(*coming, [&](const std::vector<Node*>& roots) {
            seen = screen.comingScene(roots);
            for (Node* r : roots) walkTree(*r, *seen, found);
            foresee(roots, *seen, rt.assets(), found, templates);
        });
        // Templates the scripts copy in, each built apart (after the scene's copy is gone) and
        // drawn at its own size where it rests.
        for (const std::string& name : templates) {
            std::string err;
            const Template* t = rt.assets().get<Template>(name, err);
            if (!t || !seen) continue;
            LoadError lerr;
            std::size_t from = found.size();
            SceneLoader(rt).previewTemplate(
                *t,
                [&](const std::vector<Node*>& roots) {
                    for (Node* r : roots) walkTree(*r, *seen, found);
                },
                lerr);
            for (std::size_t i = from; i < found.size(); ++i) found[i].foreseen = true;
        }
        waitingSince_ = frame_ + 1;
    } else if (scenes.loads() != loadsSeen_ || w != screenW_ || h != screenH_) {
        // A new scene (or screen) is drawn now: what the copy did not foresee (sizes set by its
        // scripts, art they chose) is made for this frame on the workers, and waited for as drawn.
        loadsSeen_ = scenes.loads();
        screenW_ = w;
        screenH_ = h;
        release();
        firstFrame_ = true;
        rt.world().forEach([&](Node& o) { walk(o, screen, found, &rt.tweens(), false); });
    }
    // Guesses at what the scripts will show take at most a screenful of pixels, none of them more
    // than a quarter of it (a big picture grown in is more likely a page opened by a tap than a
    // game's deal): the rest is made when shown, as before.
    std::size_t foreseenBytes = 0;
    const std::size_t foreseenBound = bytesOf(w, h);
    bool guess = false;
    auto make = [&](const Want& want) {
        std::string key = want.key();
        if (auto it = rasters_.find(key); it != rasters_.end()) {
            if (next) it->second.waiting = true;  // the next scene draws it too: keep it for that
        } else if (!pending_.count(key)) {
            if (guess) {
                std::size_t bytes = bytesOf(want.cw > 0 ? want.cw : want.w, want.cw > 0 ? want.ch : want.h);
                if (bytes > foreseenBound / 4 || foreseenBytes + bytes > foreseenBound) return;
                foreseenBytes += bytes;
                foreseen_.insert(key);
            }
            queue(want, key, next);
        }
    };
    for (const Found& f : found) {
        guess = f.foreseen;
        if (f.plain && panelQuad(f.quad))
            if (const SvgRegion::Flat* flat = flatOf(f.sprite->path)) {
                // Drawn as a panel: its strips are what is made.
                PanelCut cut;
                if (cutPanel(wantFor(*f.sprite, f.px, f.quad, w, h, true), *flat, cut)) {
                    for (const Want& part : cut.strips)
                        if (part.w != 0) make(part);
                    continue;
                }
            }
        Want want = wantFor(*f.sprite, f.px, f.hasQuad ? f.quad : nullptr, w, h, f.whole);
        make(want);
        if (f.outlinePx > 0) {
            // Outlines are as wide as the texture the sprite shows at (its raster's own width).
            SvgRegion region;
            int tw = want.w;
            if (region.parse(*svgText(want.path))) {
                region.size(want.w, want.h);
                tw = region.fullW;
            }
            want.outline = std::clamp(std::max(1, static_cast<int>(std::lround(f.outlinePx * static_cast<float>(tw) /
                                                                               std::max(1.f, f.spanX)))),
                                      1, 64);
            // The software renderer draws an outline from a silhouette in its colour.
            if (software_) want.rgb = f.outlineRgb;
            make(want);
        }
    }
    workMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace raduga
