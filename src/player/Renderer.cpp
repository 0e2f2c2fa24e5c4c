// Implements the desktop renderer: the draw list of the world and of the canvases (see Renderer.h).
#include "player/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/core/Node.h"
#include "platform/input/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/render/Renderers.h"
#include "platform/render/Text.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Ui.h"

namespace raduga {

namespace {

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); }
SDL_Color toSdl(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
float colLen(float x, float y) { return std::sqrt(x * x + y * y); }
SDL_FPoint pt(const Affine2& m, float x, float y) {
    Vec3 p = m.apply(Vec3{x, y, 0});
    return {p.x, p.y};
}
const int kQuadIdx[6] = {0, 1, 2, 0, 2, 3};

// The local rectangle [x0, x1] x [y0, y1] (y up) through m, texture top-left at (x0, y1).
void makeQuad(SDL_Vertex* v, const Affine2& m, float x0, float y0, float x1, float y1, SDL_Color c,
              bool mirrorX = false, bool mirrorY = false) {
    float u0 = mirrorX ? 1.f : 0.f, u1 = 1.f - u0, vt = mirrorY ? 1.f : 0.f, vb = 1.f - vt;
    v[0] = {pt(m, x0, y1), c, {u0, vt}};
    v[1] = {pt(m, x1, y1), c, {u1, vt}};
    v[2] = {pt(m, x1, y0), c, {u1, vb}};
    v[3] = {pt(m, x0, y0), c, {u0, vb}};
}

}  // namespace

// One drawable. Its key: (order, hierarchy index) for each enclosing sorting group from the
// outermost in, then its own; compared as a sequence, a group sorts as one unit at its order.
struct Renderer::Item {
    enum Kind { Sprite, Label, Line, Trail, Particles, Picture } kind;
    const Component* c;
    std::vector<std::pair<int, int>> key;
};

Renderer::Renderer(SDL_Renderer* r, const std::string& fontDir) : r_(r), tex_(r, fontDir) {
    keepInside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                             SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    keepOutside_ =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(r_, &info) == 0 && info.name && std::string(info.name) == "software";
    if (SDL_Texture* probe = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4)) {
        customBlend_ =
            SDL_SetTextureBlendMode(probe, keepInside_) == 0 && SDL_SetTextureBlendMode(probe, keepOutside_) == 0;
        SDL_DestroyTexture(probe);
    }
}

Renderer::~Renderer() {
    endBakes(true);
    for (SDL_Texture* t : scratch_)
        if (t) SDL_DestroyTexture(t);
    if (composed_) SDL_DestroyTexture(composed_);
    if (cover_) SDL_DestroyTexture(cover_);
}

void Renderer::updateSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (w != w_ || h != h_) {
        endBakes(true);
        if (cover_) SDL_DestroyTexture(cover_);
        cover_ = nullptr;
        coverW_ = 0;
        tex_.clearRasters();
        tex_.setScreenSize(w, h);
    }
    w_ = w;
    h_ = h;
}

void Renderer::render(Runtime& rt) {
    SDL_Color bg;
    Projection screen = beginFrame(rt, bg);
    tweens_ = &rt.tweens();
    for (auto [from, to] :
         {std::pair{rt.pointer().pressedObjects(), &pressed_}, std::pair{rt.pointer().liftedObjects(), &lifted_}})
        to->assign(from.begin(), from.end());
    clear(bg);
    std::vector<Item> world, ui;
    gather(rt, screen.world(), world, ui);
    sortItems(world);
    sortItems(ui);
    if (auto cover = screenCover(ui, screen); cover != ui.end()) {
        Uint8 alpha = toSdl(static_cast<const Image*>(cover->c)->color).a;
        if (alpha == 255) {
            // Under an opaque cover of the whole screen (a fade at its height) nothing shows: it is
            // not drawn, nor are its pictures made or waited for.
            ui.erase(ui.begin(), cover);
            world.clear();
        } else if (alpha >= kNoWaitAlpha) {
            // A scene's first frame under its fade-in barely shows: it does not wait for its
            // pictures, which come in the next frames while the cover still hides most of them.
            tex_.waitNotThisFrame();
        }
    }
    drawWorld(world, screen.world(), rt.time());
    drawCanvases(ui, screen);
    endBakes(false);
    tex_.endFrame();
}

Projection Renderer::beginFrame(Runtime& rt, SDL_Color& background) {
    updateSize();
    SDL_SetRenderTarget(r_, nullptr);
    const Camera* cam = Camera::main();
    background = cam ? toSdl(cam->backgroundColor.withAlpha(1)) : SDL_Color{26, 26, 31, 255};
    Projection screen(cam, w_, h_);
    ppu_ = screen.world().a;
    tex_.prepareScene(rt, screen);
    return screen;
}

void Renderer::clear(SDL_Color bg) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Renderer::gather(Runtime& rt, const Affine2& view, std::vector<Item>& world, std::vector<Item>& ui) {
    std::unordered_map<const Node*, int> index;
    masks_.clear();
    int n = 0;
    rt.world().forEach([&](Node& o) {
        index[&o] = n++;
        if (!o.liveInTree()) return;
        const Canvas* canvas = o.getAbove<Canvas>();
        if (canvas && !canvas->enabled()) return;
        for (const auto& up : o.components()) {
            const Component* c = up.get();
            if (!c->enabled()) continue;
            Item it{Item::Sprite, c, {}};
            int order = 0;
            if (canvas) {
                if (dynamic_cast<const Image*>(c))
                    it.kind = Item::Picture;
                else if (dynamic_cast<const Text*>(c))
                    it.kind = Item::Label;
                else
                    continue;
                it.key = {{canvas->drawOrder, index[canvas->node()]}, {0, index[&o]}};
                ui.push_back(std::move(it));
                continue;
            }
            if (auto* s = dynamic_cast<const SpriteView*>(c))
                order = s->drawOrder;
            else if (auto* t = dynamic_cast<const Text*>(c))
                it.kind = Item::Label, order = t->drawOrder;
            else if (auto* l = dynamic_cast<const Polyline*>(c))
                it.kind = Item::Line, order = l->drawOrder;
            else if (auto* tr = dynamic_cast<const TrailLine*>(c))
                it.kind = Item::Trail, order = tr->drawOrder;
            else if (auto* p = dynamic_cast<const Sparks*>(c))
                it.kind = Item::Particles, order = p->drawOrder;
            else if (auto* m = dynamic_cast<const Cutout*>(c)) {
                masks_.push_back({m, view * o.transform().worldMatrix()});
                continue;
            } else
                continue;
            std::vector<const Node*> chain;
            for (const Node* a = &o; a; a = a->parent()) chain.push_back(a);
            for (auto ai = chain.rbegin(); ai != chain.rend(); ++ai)
                if (const DrawGroup* g = (*ai)->get<DrawGroup>(); g && g->enabled())
                    it.key.push_back({g->drawOrder, index[*ai]});
            it.key.push_back({order, index[&o]});
            world.push_back(std::move(it));
        }
    });
}

void Renderer::sortItems(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
}

const Affine2* Renderer::resting(const Node& o, const Affine2& toScreen, Affine2& out) const {
    if (!tweens_ || !Textures::restingMatrix(*tweens_, o, out)) return nullptr;
    out = toScreen * out;
    return &out;
}

Affine2 Renderer::pressSquash(const Node& o, const Affine2& toScreen) const {
    for (const Node* a = &o; a; a = a->parent())
        if (std::find(pressed_.begin(), pressed_.end(), a) != pressed_.end()) {
            Vec3 p = toScreen.apply(a->transform().position());
            Affine2 s;
            s.a = s.d = PointerRouter::kPressScale;
            s.tx = p.x * (1 - PointerRouter::kPressScale);
            s.ty = p.y * (1 - PointerRouter::kPressScale);
            return s;
        }
    return {};
}

const Node* Renderer::liftedPiece(const Node& o) const {
    for (const Node* a = &o; a; a = a->parent())
        if (std::find(lifted_.begin(), lifted_.end(), a) != lifted_.end()) return a;
    return nullptr;
}

void Renderer::drawShadow(const std::vector<Item>& items, const Node& piece, const Affine2& view) {
    Affine2 drop;
    drop.tx = drop.ty = static_cast<float>(h_) * 0.012f;  // down and to the right, as from a lamp above
    const SDL_Color shade{20, 16, 40, 60};
    for (const Item& it : items) {
        if (it.kind != Item::Sprite || liftedPiece(*it.c->node()) != &piece) continue;
        const auto& sr = *static_cast<const SpriteView*>(it.c);
        if (sr.maskRule != MaskRule::None) continue;  // a masked part shows only where it may
        const Node& o = *sr.node();
        drawSprite(sr, drop * pressSquash(o, view) * view * o.transform().worldMatrix(), nullptr, &shade);
    }
}

void Renderer::drawWorld(const std::vector<Item>& items, const Affine2& view, double now) {
    std::vector<const Node*> shadowed;
    for (const Item& it : items) {
        const Node& o = *it.c->node();
        // A lifted piece's shadow goes under the whole piece, before its first part is drawn.
        if (const Node* piece = liftedPiece(o);
            piece && std::find(shadowed.begin(), shadowed.end(), piece) == shadowed.end()) {
            shadowed.push_back(piece);
            drawShadow(items, *piece, view);
        }
        const Affine2 squash = pressSquash(o, view);
        switch (it.kind) {
            case Item::Sprite: {
                Affine2 rest;
                drawSprite(*static_cast<const SpriteView*>(it.c), squash * view * o.transform().worldMatrix(),
                           resting(o, view, rest));
                break;
            }
            case Item::Label:
                drawText(*static_cast<const Text*>(it.c), squash * view * o.transform().worldMatrix());
                break;
            case Item::Line:
                drawLine(*static_cast<const Polyline*>(it.c), view);
                break;
            case Item::Trail:
                drawTrail(*static_cast<const TrailLine*>(it.c), view, now);
                break;
            case Item::Particles:
                drawParticles(*static_cast<const Sparks*>(it.c), view);
                break;
            case Item::Picture:
                break;
        }
    }
}

std::vector<Renderer::Item>::iterator Renderer::screenCover(std::vector<Item>& ui, const Projection& screen) const {
    for (auto it = ui.end(); it != ui.begin();) {
        --it;
        if (it->kind != Item::Picture) continue;
        const auto* img = static_cast<const Image*>(it->c);
        if (img->sprite || toSdl(img->color).a == 0) continue;
        const Node& o = *img->node();
        if (o.parent() && o.parent()->getAbove<Scroller>()) continue;  // clipped to its viewport
        Quad q;
        Affine2 m = screen.canvas(*o.getAbove<Canvas>()) * o.transform().worldMatrix();
        makeQuad(q.v, m, -img->size.x / 2, -img->size.y / 2, img->size.x / 2, img->size.y / 2, SDL_Color{});
        if (!Textures::upright(q.v)) continue;
        float x0 = std::min(q.v[0].position.x, q.v[1].position.x), x1 = std::max(q.v[0].position.x, q.v[1].position.x);
        float y0 = std::min(q.v[0].position.y, q.v[3].position.y), y1 = std::max(q.v[0].position.y, q.v[3].position.y);
        if (x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(w_) && y1 >= static_cast<float>(h_)) return it;
    }
    return ui.end();
}

void Renderer::drawCanvases(const std::vector<Item>& items, const Projection& screen) {
    for (const Item& it : items) {
        const Node& o = *it.c->node();
        Affine2 toScreen = screen.canvas(*o.getAbove<Canvas>());
        Affine2 m = pressSquash(o, toScreen) * toScreen * o.transform().worldMatrix();
        // What lies inside a scroll view shows only through its viewport.
        const Scroller* scroll = o.parent() ? o.parent()->getAbove<Scroller>() : nullptr;
        if (scroll) {
            SDL_Rect clip = viewportClip(*scroll, toScreen);
            if (clip.w == 0 || clip.h == 0) continue;
            SDL_RenderSetClipRect(r_, &clip);
        }
        if (it.kind == Item::Picture) {
            Affine2 rest;
            drawImage(*static_cast<const Image*>(it.c), m, resting(o, toScreen, rest));
        } else
            drawText(*static_cast<const Text*>(it.c), m);
        if (scroll) SDL_RenderSetClipRect(r_, nullptr);
    }
}

SDL_Rect Renderer::viewportClip(const Scroller& scroll, const Affine2& toScreen) const {
    Vec2 size = scroll.viewportSize;
    if (size.x <= 0 || size.y <= 0)
        if (const Image* img = scroll.node()->get<Image>()) size = img->size;
    Affine2 vm = toScreen * scroll.node()->transform().worldMatrix();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            SDL_FPoint c = pt(vm, sx * size.x, sy * size.y);
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
            std::max(0, static_cast<int>(std::lround(x1 - x0))), std::max(0, static_cast<int>(std::lround(y1 - y0)))};
}

void Renderer::quad(SDL_Texture* tex, const Quad& q) {
    if (baking_ && software_ && !SDL_GetRenderTarget(r_) && drawBaked(tex, q)) return;
    drawQuad(tex, q, false);
}

namespace {
bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool uniform(const SDL_Vertex* v) {
    return sameColor(v[0].color, v[1].color) && sameColor(v[0].color, v[2].color) && sameColor(v[0].color, v[3].color);
}
}  // namespace

void Renderer::drawQuad(SDL_Texture* tex, const Quad& q, bool raw) {
    const SDL_Vertex* v = q.v;
    if (!tex && Textures::upright(v) && uniform(v)) {
        // A flat upright box (a dim panel): filled on the pixels whose centres it covers, as its
        // triangles would be, without the triangles' cost or a texture's memory.
        auto edge = [](float a) { return static_cast<int>(std::ceil(a - 0.5f)); };
        int x0 = edge(std::min(v[0].position.x, v[1].position.x)),
            x1 = edge(std::max(v[0].position.x, v[1].position.x));
        int y0 = edge(std::min(v[0].position.y, v[3].position.y)),
            y1 = edge(std::max(v[0].position.y, v[3].position.y));
        if (x1 <= x0 || y1 <= y0) return;
        SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
        // An opaque fill is the same unblended, and the software renderer then fills rows instead
        // of blending every pixel.
        bool plain = raw || v[0].color.a == 255;
        if (!plain && software_ && drawCover(box, v[0].color)) return;
        SDL_SetRenderDrawColor(r_, v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a);
        if (plain) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r_, &box);
        if (plain) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (tex && Textures::upright(v) && uniform(v)) {
        // An upright rectangle: a plain (tinted, maybe mirrored) copy, much cheaper than triangles
        // for the software renderer.
        SDL_FRect dst{std::min(v[0].position.x, v[1].position.x), std::min(v[0].position.y, v[3].position.y),
                      std::fabs(v[1].position.x - v[0].position.x), std::fabs(v[3].position.y - v[0].position.y)};
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (std::fabs(dst.w - static_cast<float>(tw)) < 1.f && std::fabs(dst.h - static_cast<float>(th)) < 1.f) {
            // Within a pixel of the texture's own size: copy 1:1 on whole pixels, no resampling.
            dst = {std::round(dst.x + (dst.w - static_cast<float>(tw)) / 2),
                   std::round(dst.y + (dst.h - static_cast<float>(th)) / 2), static_cast<float>(tw),
                   static_cast<float>(th)};
        }
        int flip =
            ((v[1].position.x < v[0].position.x) != (v[1].tex_coord.x < v[0].tex_coord.x) ? SDL_FLIP_HORIZONTAL : 0) |
            ((v[3].position.y < v[0].position.y) != (v[3].tex_coord.y < v[0].tex_coord.y) ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(tex, v[0].color.r, v[0].color.g, v[0].color.b);
        SDL_SetTextureAlphaMod(tex, v[0].color.a);
        // A picture without a see-through pixel, drawn at full alpha, is a plain copy: blending
        // would give the same pixels at several times the cost on the software renderer.
        bool opaque = v[0].color.a == 255 && tex_.isOpaque(tex);
        bool plain = raw || opaque;
        // SDL's software blitter scales a blended or tinted copy by its nearest pixels; a bake of
        // one samples the same way, so it looks as the drawing it stands for.
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
        bool nearest = raw && !opaque && SDL_GetTextureScaleMode(tex, &scale) == 0;
        if (nearest) SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(r_, tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        if (nearest) SDL_SetTextureScaleMode(tex, scale);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    if (raw && tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(r_, tex, q.v, 4, kQuadIdx, 6);
    if (raw && tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

bool Renderer::drawCover(const SDL_Rect& box, SDL_Color c) {
    SDL_Rect screen{0, 0, w_, h_}, part;
    if (!SDL_IntersectRect(&box, &screen, &part)) return true;
    if (static_cast<long>(part.w) * part.h * kCoverShare < static_cast<long>(w_) * h_) return false;
    // SDL's software renderer blends a see-through fill pixel by pixel, several times slower than
    // a copy of an opaque picture at an alpha of its own (which it blends two channels at a time):
    // a large see-through box (a fade's cover) is copied from rows of its colour, 1:1.
    if (!cover_ || coverW_ < part.w) {
        if (cover_) SDL_DestroyTexture(cover_);
        cover_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w_, kCoverRows);
        coverW_ = cover_ ? w_ : 0;
        coverRgb_ = ~Uint32{0};
        if (!cover_) return false;
        SDL_SetTextureBlendMode(cover_, SDL_BLENDMODE_BLEND);
    }
    Uint32 rgb = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    if (rgb != coverRgb_) {
        std::vector<Uint32> rows(static_cast<std::size_t>(coverW_) * kCoverRows, 0xFF000000u | rgb);
        if (SDL_UpdateTexture(cover_, nullptr, rows.data(), coverW_ * 4) != 0) return false;
        coverRgb_ = rgb;
    }
    SDL_SetTextureAlphaMod(cover_, c.a);
    for (int y = part.y; y < part.y + part.h; y += kCoverRows) {
        SDL_Rect src{0, 0, part.w, std::min(kCoverRows, part.y + part.h - y)};
        SDL_Rect dst{part.x, y, src.w, src.h};
        SDL_RenderCopy(r_, cover_, &src, &dst);
    }
    return true;
}

bool Renderer::drawBaked(SDL_Texture* tex, const Quad& q) {
    const SDL_Vertex* v = q.v;
    // Flat fills are drawn as they are (an upright box is a plain fill already). The software
    // renderer's triangles premultiply a see-through vertex colour when they are written
    // unblended, so turned see-through drawings are drawn as they are too.
    if (!tex) return false;
    if (!Textures::upright(v))
        for (int i = 0; i < 4; ++i)
            if (v[i].color.a != 255) return false;
    if (Textures::upright(v) && uniform(v) && sameColor(v[0].color, SDL_Color{255, 255, 255, 255})) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        float w = std::fabs(v[1].position.x - v[0].position.x), h = std::fabs(v[3].position.y - v[0].position.y);
        if (std::fabs(w - static_cast<float>(tw)) < 1.f && std::fabs(h - static_cast<float>(th)) < 1.f)
            return false;  // an untinted 1:1 copy: nothing cheaper to draw
    }
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    int x1 = static_cast<int>(std::ceil(maxX)), y1 = static_cast<int>(std::ceil(maxY));
    // A drawing that reaches past the screen is baked only where it shows; what shows then
    // depends on where it stands, so its key keeps its place.
    bool whole = x0 >= 0 && y0 >= 0 && x1 <= w_ && y1 <= h_;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    int bw = std::min(x1, w_) - x0, bh = std::min(y1, h_) - y0;
    if (bw <= 0 || bh <= 0 || bw * bh < kBakeMinArea) return false;
    // The same drawing at the same place within whole pixels gives the same pixels: the key of a
    // whole one is the quad moved to its box's corner.
    Quad local = q;
    for (SDL_Vertex& lv : local.v) {
        lv.position.x -= static_cast<float>(x0);
        lv.position.y -= static_cast<float>(y0);
    }
    auto id = reinterpret_cast<std::uintptr_t>(tex);
    std::string key(reinterpret_cast<const char*>(&id), sizeof id);
    key.append(reinterpret_cast<const char*>(whole ? local.v : q.v), sizeof q.v);
    key += whole ? 'w' : 'p';
    Bake& b = bakes_[key];
    if (b.frame + 1 == frame_)
        ++b.run;
    else if (b.frame != frame_)
        b.run = 1;
    b.frame = frame_;
    if (!b.tex) {
        std::size_t bytes = static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh) * 4;
        // A big drawing must hold for longer: a draft that shows while its art is made would
        // otherwise take a screenful of memory for a few frames.
        bool big = static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh) * 4 >
                   static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_);
        if (b.run < (big ? kBakeBigAfter : kBakeAfter) || bakedBytes_ + bytes > bakeBudget()) return false;
        b.tex = drawnBake(tex, local, bw, bh);
        if (!b.tex) return false;
        b.bytes = bytes;
        bakedBytes_ += bytes;
    }
    SDL_Rect dst{x0, y0, bw, bh};
    SDL_RenderCopy(r_, b.tex, nullptr, &dst);
    ++bakedNow_;
    return true;
}

SDL_Texture* Renderer::drawnBake(SDL_Texture* tex, const Quad& local, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // The drawing's own pixels on a clear target, not blended onto anything: the bake then blends
    // onto the screen as the drawing would.
    SDL_SetRenderTarget(r_, t);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    drawQuad(tex, local, true);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

std::size_t Renderer::bakeBudget() const {
    // A screen and a half of pixels: a scene's steady tinted, turned and stretched art, without
    // doubling what the picture cache holds.
    return 3 * static_cast<std::size_t>(std::max(w_, 0)) * static_cast<std::size_t>(std::max(h_, 0)) * 4 / 2;
}

void Renderer::setBaking(bool on) {
    baking_ = on;
    if (!on) endBakes(true);
}

void Renderer::endBakes(bool all) {
    bakedDrawings_ = bakedNow_;
    bakedNow_ = 0;
    // A bake lives while its picture is drawn every frame: the cache never frees a texture drawn in
    // the frame before, so the picture a bake was made from is still the one at that address.
    for (auto it = bakes_.begin(); it != bakes_.end();) {
        if (all || it->second.frame != frame_) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            bakedBytes_ -= it->second.bytes;
            it = bakes_.erase(it);
        } else {
            ++it;
        }
    }
    if (frame_ % 60 == 0) std::erase_if(textHolds_, [this](const auto& kv) { return kv.second.frame + 2 < frame_; });
    ++frame_;
}

void Renderer::drawSprite(const SpriteView& sr, const Affine2& m, const Affine2* rest, const SDL_Color* shade) {
    const Sprite* s = sr.sprite;
    if (!s) return;
    Vec2 size = sr.drawSize();
    float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
    float sx = colLen(m.a, m.b) * size.x, sy = colLen(m.c, m.d) * size.y;
    if (sx < 0.5f && sy < 0.5f) return;
    float aspect = s->size.y > 0 ? s->size.x / s->size.y : 1.f;
    float longSide = aspect >= 1 ? std::max(sx, sy * aspect) : std::max(sy, sx / aspect);
    SDL_Color col = toSdl(sr.color);
    if (shade) col = {shade->r, shade->g, shade->b, byte(sr.color.a * static_cast<float>(shade->a) / 255.f)};
    const Outline* ol = shade ? nullptr : sr.node()->get<Outline>();
    SDL_Color olc{0, 0, 0, 0};
    float olPx = 0;
    if (ol && ol->enabled() && ol->color.a > 0 && ol->width > 0) {
        olc = toSdl(ol->color.withAlpha(ol->color.a * sr.color.a));
        olPx = std::max(1.f, ol->width * ppu_);
    }
    if (col.a == 0 && olc.a == 0) return;
    Quad q, oq;
    makeQuad(q.v, m, x0, y0, x0 + size.x, y0 + size.y, col, sr.mirrorX, sr.mirrorY);
    if (olc.a == 0 && sr.maskRule == MaskRule::None) {
        Textures::Panel panel;
        if (tex_.panel(*s, longSide, q.v, w_, h_, panel)) {
            if (panel.ready) drawPanel(panel, q, col);
            return;
        }
    }
    // A picture far larger than the screen may come as the part of it that shows, on a smaller quad.
    // Where a growing picture comes to rest, it is made once; one no tween moves is at rest now.
    float restPx = longSide;
    if (rest) {
        float rx = colLen(rest->a, rest->b) * size.x, ry = colLen(rest->c, rest->d) * size.y;
        restPx = aspect >= 1 ? std::max(rx, ry * aspect) : std::max(ry, rx / aspect);
    }
    Textures::Piece piece = tex_.sprite(*s, longSide, q.v, w_, h_, olc.a != 0, restPx);
    SDL_Texture* tex = piece.tex;
    if (!tex) return;
    if (!piece.whole()) Textures::fitQuad(q.v, piece);
    SDL_Texture* sil = nullptr;
    if (olc.a) {
        // The grown silhouette, radius in the raster's pixels, on a quad grown to match.
        int tw = 1, th = 1;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        int radius = std::max(1, static_cast<int>(std::lround(olPx * static_cast<float>(tw) / std::max(1.f, sx))));
        // The software renderer tints a copy slowly: an outline of a steady colour has a
        // silhouette in that colour, copied as it is.
        Uint32 rgb = (Uint32{olc.r} << 16) | (Uint32{olc.g} << 8) | Uint32{olc.b};
        if (baking_ && tex_.software() && rgb != 0xFFFFFF)
            sil = tex_.colouredOutline(*s, longSide, radius, rgb, q.v, w_, h_);
        if (sil)
            olc = {255, 255, 255, olc.a};
        else
            sil = tex_.outline(*s, longSide, radius, q.v, w_, h_);
        float ex = static_cast<float>(radius) * size.x / static_cast<float>(tw),
              ey = static_cast<float>(radius) * size.y / static_cast<float>(th);
        makeQuad(oq.v, m, x0 - ex, y0 - ey, x0 + size.x + ex, y0 + size.y + ey, olc, sr.mirrorX, sr.mirrorY);
    }
    if (sr.maskRule != MaskRule::None) {
        if (sr.maskRule == MaskRule::InsideMask && masks_.empty()) return;
        if (!masks_.empty()) {
            drawMasked(sr, tex, sil, q, oq);
            return;
        }
    }
    if (sil) quad(sil, oq);
    quad(tex, q);
}

void Renderer::drawPanel(const Textures::Panel& p, const Quad& q, SDL_Color tint) {
    // Every part's edges from one set of whole-pixel lines: no seam or overlap between them, at
    // any size or place.
    float ox = q.v[0].position.x, oy = q.v[0].position.y;
    float kx = (q.v[1].position.x - ox) / static_cast<float>(std::max(1, p.w)),
          ky = (q.v[3].position.y - oy) / static_cast<float>(std::max(1, p.h));
    const float xs[4] = {std::round(ox), std::round(ox + static_cast<float>(p.box.x) * kx),
                         std::round(ox + static_cast<float>(p.box.x + p.box.w) * kx),
                         std::round(ox + static_cast<float>(p.w) * kx)};
    const float ys[4] = {std::round(oy), std::round(oy + static_cast<float>(p.box.y) * ky),
                         std::round(oy + static_cast<float>(p.box.y + p.box.h) * ky),
                         std::round(oy + static_cast<float>(p.h) * ky)};
    auto part = [&](SDL_Texture* tex, int x0, int y0, int x1, int y1, SDL_Color c) {
        if (xs[x1] <= xs[x0] || ys[y1] <= ys[y0]) return;
        Quad r;
        r.v[0] = {{xs[x0], ys[y0]}, c, {0, 0}};
        r.v[1] = {{xs[x1], ys[y0]}, c, {1, 0}};
        r.v[2] = {{xs[x1], ys[y1]}, c, {1, 1}};
        r.v[3] = {{xs[x0], ys[y1]}, c, {0, 1}};
        if (tex)
            quad(tex, r);
        else
            drawQuad(nullptr, r, false);
    };
    if (p.strip[0]) part(p.strip[0], 0, 0, 3, 1, tint);
    if (p.strip[1]) part(p.strip[1], 0, 2, 3, 3, tint);
    if (p.strip[2]) part(p.strip[2], 0, 1, 1, 2, tint);
    if (p.strip[3]) part(p.strip[3], 2, 1, 3, 2, tint);
    auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
    SDL_Color box{times(p.fill.r, tint.r), times(p.fill.g, tint.g), times(p.fill.b, tint.b), times(p.fill.a, tint.a)};
    if (box.a > 0) part(nullptr, 1, 1, 2, 2, box);
}

SDL_Texture* Renderer::scratch(int i, int w, int h) {
    if (scratch_[i] && scratchW_[i] >= w && scratchH_[i] >= h) return scratch_[i];
    if (scratch_[i]) SDL_DestroyTexture(scratch_[i]);
    scratchW_[i] = std::max(w, scratchW_[i]);
    scratchH_[i] = std::max(h, scratchH_[i]);
    scratch_[i] = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchW_[i], scratchH_[i]);
    if (scratch_[i]) SDL_SetTextureBlendMode(scratch_[i], SDL_BLENDMODE_BLEND);
    return scratch_[i];
}

void Renderer::drawMasked(const SpriteView& sr, SDL_Texture* tex, SDL_Texture* sil, const Quad& q, const Quad& oq) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const SDL_Vertex& v : (sil ? oq : q).v) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    int bx = std::max(0, static_cast<int>(std::floor(minX - 1)));
    int by = std::max(0, static_cast<int>(std::floor(minY - 1)));
    int bx1 = std::min(w_, static_cast<int>(std::ceil(maxX + 1)));
    int by1 = std::min(h_, static_cast<int>(std::ceil(maxY + 1)));
    int bw = bx1 - bx, bh = by1 - by;
    if (bw <= 0 || bh <= 0) return;
    SDL_Texture* S = scratch(0, bw, bh);
    SDL_Texture* M = scratch(1, bw, bh);
    if (!S || !M) return;
    auto shifted = [&](const Quad& src, float dx, float dy) {
        Quad o = src;
        for (SDL_Vertex& v : o.v) {
            v.position.x += dx - static_cast<float>(bx);
            v.position.y += dy - static_cast<float>(by);
        }
        return o;
    };
    SDL_Texture* prev = SDL_GetRenderTarget(r_);
    // The sprite alone, straight (not premultiplied) alpha, on a clear target.
    SDL_SetRenderTarget(r_, S);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    if (sil) {
        SDL_SetTextureBlendMode(sil, SDL_BLENDMODE_NONE);
        quad(sil, shifted(oq, 0, 0));
        SDL_SetTextureBlendMode(sil, SDL_BLENDMODE_BLEND);
        quad(tex, shifted(q, 0, 0));
    } else {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        quad(tex, shifted(q, 0, 0));
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    // The union of the masks' coverage.
    SDL_SetRenderTarget(r_, M);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    for (const Mask& mk : masks_) {
        const Sprite* ms = mk.mask->sprite;
        if (!ms) continue;
        Vec2 size = mk.mask->size.x > 0 ? mk.mask->size : ms->size;
        float x0 = -ms->pivot.x * size.x, y0 = -ms->pivot.y * size.y;
        float px =
            std::max(colLen(mk.toScreen.a, mk.toScreen.b) * size.x, colLen(mk.toScreen.c, mk.toScreen.d) * size.y);
        SDL_Texture* mt = tex_.sprite(*ms, px);
        if (!mt) continue;
        Quad mq;
        makeQuad(mq.v, mk.toScreen, x0, y0, x0 + size.x, y0 + size.y, SDL_Color{255, 255, 255, 255});
        quad(mt, shifted(mq, 0, 0));
    }
    bool inside = sr.maskRule == MaskRule::InsideMask;
    SDL_Rect box{0, 0, bw, bh};
    SDL_Rect dst{bx, by, bw, bh};
    SDL_Texture* result = S;
    if (customBlend_) {
        SDL_SetRenderTarget(r_, S);
        SDL_SetTextureBlendMode(M, inside ? keepInside_ : keepOutside_);
        SDL_RenderCopy(r_, M, &box, &box);
        SDL_SetTextureBlendMode(M, SDL_BLENDMODE_BLEND);
    } else {
        std::vector<Uint32> sp(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh)), mp(sp.size());
        SDL_SetRenderTarget(r_, S);
        SDL_RenderReadPixels(r_, &box, SDL_PIXELFORMAT_ARGB8888, sp.data(), bw * 4);
        SDL_SetRenderTarget(r_, M);
        SDL_RenderReadPixels(r_, &box, SDL_PIXELFORMAT_ARGB8888, mp.data(), bw * 4);
        for (std::size_t i = 0; i < sp.size(); ++i) {
            Uint32 a = sp[i] >> 24, ma = mp[i] >> 24;
            Uint32 k = inside ? ma : 255 - ma;
            sp[i] = (sp[i] & 0x00FFFFFFu) | (((a * k + 127) / 255) << 24);
        }
        if (!composed_ || composedW_ < bw || composedH_ < bh) {
            if (composed_) SDL_DestroyTexture(composed_);
            composedW_ = std::max(bw, composedW_);
            composedH_ = std::max(bh, composedH_);
            composed_ =
                SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, composedW_, composedH_);
            if (composed_) SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_BLEND);
        }
        if (!composed_) {
            SDL_SetRenderTarget(r_, prev);
            return;
        }
        SDL_UpdateTexture(composed_, &box, sp.data(), bw * 4);
        result = composed_;
    }
    SDL_SetRenderTarget(r_, prev);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(r_, result, &box, &dst);
}

int Renderer::heldTextSize(const Text& t, int px) {
    // Screenshots draw single frames: every text at its own size.
    if (!tex_.async()) return px;
    TextHold& h = textHolds_[(t.bold ? "b:" : "r:") + t.text];
    bool continued = h.frame + 1 == frame_;
    h.run = continued && h.px == px ? h.run + 1 : 1;
    h.px = px;
    h.frame = frame_;
    float ratio = h.drawn > 0 ? static_cast<float>(h.drawn) / static_cast<float>(px) : 0;
    if (h.run >= kTextSteadyFrames || !continued || ratio < kTextHoldBelow || ratio > kTextHoldAbove)
        // Growing, it is rendered a little larger than asked, so the next frames scale it down.
        h.drawn = h.run < kTextSteadyFrames && continued && ratio > 0 && ratio < 1
                      ? static_cast<int>(std::lround(static_cast<float>(px) * kTextAhead))
                      : px;
    return h.drawn;
}

void Renderer::drawText(const Text& t, const Affine2& m) {
    if (t.text.empty() || t.fontSize <= 0) return;
    float k = colLen(m.c, m.d);
    int px = static_cast<int>(std::lround(t.fontSize * k));
    if (px < 2) return;
    px = heldTextSize(t, px);
    TTF_Font* font = tex_.font(px, t.bold);
    if (!font) return;
    // Local units per glyph pixel (glyph textures are drawn 1:1 unless the size is held while it
    // changes); the line advance is the font's own.
    float unit = t.fontSize / static_cast<float>(px);
    float advance = static_cast<float>(TTF_FontLineSkip(font)) * unit;
    int opx = std::max(1, px / 14);
    struct Piece {
        SDL_Texture* tex;
        int w, h;
        SDL_Color c;
        SDL_Texture* outline;
        int ow, oh;
    };
    std::vector<std::vector<Piece>> lines(1);
    for (const Text::Span& sp : t.spans()) {
        std::size_t from = 0;
        while (from <= sp.text.size()) {
            std::size_t nl = sp.text.find('\n', from);
            std::string part = sp.text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
            Piece p{nullptr, 0, 0, toSdl(sp.color), nullptr, 0, 0};
            p.tex = tex_.text(part, px, t.bold, p.w, p.h);
            if (t.outlineColor.a > 0) p.outline = tex_.text(part, px, t.bold, p.ow, p.oh, opx);
            if (p.tex || p.w > 0) lines.back().push_back(p);
            if (nl == std::string::npos) break;
            lines.emplace_back();
            from = nl + 1;
        }
    }
    std::vector<float> widths;
    float block = 0;
    for (auto& l : lines) {
        float w = 0;
        for (auto& p : l) w += static_cast<float>(p.w) * unit;
        widths.push_back(w);
        block = std::max(block, w);
    }
    float total = static_cast<float>(lines.size()) * advance;
    SDL_Color oc = toSdl(t.outlineColor.withAlpha(t.outlineColor.a * t.color.a));
    float o = static_cast<float>(opx) * unit;
    for (int pass = oc.a ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            float top = total / 2 - static_cast<float>(i) * advance;
            float x = t.align == TextAlign::Center ? -widths[i] / 2
                      : t.align == TextAlign::Left ? -block / 2
                                                   : block / 2 - widths[i];
            for (const Piece& p : lines[i]) {
                float pw = static_cast<float>(p.w) * unit, ph = static_cast<float>(p.h) * unit;
                Quad q;
                if (!p.tex) {
                    // a run of blanks: only its width
                } else if (pass == 0 && p.outline) {
                    // The outline glyphs stand opx further out on every side.
                    makeQuad(q.v, m, x - o, top - ph - o, x - o + static_cast<float>(p.ow) * unit, top + o, oc);
                    quad(p.outline, q);
                } else if (pass == 1) {
                    makeQuad(q.v, m, x, top - ph, x + pw, top, p.c);
                    quad(p.tex, q);
                }
                x += pw;
            }
        }
    }
}

void Renderer::drawRibbon(const std::vector<Vec2>& pts, const std::vector<float>& widths,
                          const std::vector<Color>& colors) {
    std::size_t n = pts.size();
    if (n < 2) return;
    std::vector<SDL_Vertex> v(2 * n);
    std::vector<int> idx;
    idx.reserve(6 * (n - 1));
    Vec2 normal{0, 1};
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 d = pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1];
        float len = d.length();
        if (len > 1e-4f) normal = Vec2{-d.y / len, d.x / len};
        float hw = widths[i] / 2;
        SDL_Color c = toSdl(colors[i]);
        v[2 * i] = {{pts[i].x + normal.x * hw, pts[i].y + normal.y * hw}, c, {0, 0}};
        v[2 * i + 1] = {{pts[i].x - normal.x * hw, pts[i].y - normal.y * hw}, c, {0, 0}};
        if (i + 1 < n) {
            int a = static_cast<int>(2 * i);
            idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::drawLine(const Polyline& l, const Affine2& view) {
    int n = std::min(l.pointCount, static_cast<int>(l.positions.size()));
    if (n < 2) return;
    Affine2 m = l.worldPoints ? view : view * l.node()->transform().worldMatrix();
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        pts.push_back(m.apply(l.positions[static_cast<std::size_t>(i)]).xy());
        widths.push_back(lerpf(l.startWidth, l.endWidth, t) * ppu_);
        colors.push_back(Color::lerp(l.startColor, l.endColor, t));
    }
    drawRibbon(pts, widths, colors);
}

void Renderer::drawTrail(const TrailLine& t, const Affine2& view, double now) {
    if (t.points.empty() || t.time <= 0) return;
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    auto add = [&](Vec3 p, double born) {
        float age = clamp01(static_cast<float>((now - born) / static_cast<double>(t.time)));
        pts.push_back(view.apply(p).xy());
        widths.push_back(lerpf(t.startWidth, t.endWidth, age) * ppu_);
        colors.push_back(Color::lerp(t.startColor, t.endColor, age));
    };
    // Newest first, ending at the object itself while it still emits.
    if (t.emitting) add(t.node()->transform().position(), now);
    for (auto it = t.points.rbegin(); it != t.points.rend(); ++it) add(it->pos, it->born);
    drawRibbon(pts, widths, colors);
}

void Renderer::drawParticles(const Sparks& ps, const Affine2& view) {
    if (ps.particles.empty()) return;
    float maxPx = 0;
    for (const auto& p : ps.particles) maxPx = std::max(maxPx, p.size * ppu_);
    SDL_Texture* tex = ps.sprite ? tex_.sprite(*ps.sprite, maxPx) : tex_.dot();
    if (!tex) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(ps.particles.size() * 4);
    idx.reserve(ps.particles.size() * 6);
    Affine2 unit;
    for (const auto& p : ps.particles) {
        SDL_Color c = toSdl(p.color);
        if (c.a == 0 || p.size <= 0) continue;
        Vec3 s = view.apply(p.pos);
        float h = p.size * ppu_ / 2;
        int b = static_cast<int>(v.size());
        SDL_Vertex q[4];
        makeQuad(q, unit, s.x - h, s.y + h, s.x + h, s.y - h, c);  // already in pixels, y down
        v.insert(v.end(), q, q + 4);
        for (int k : kQuadIdx) idx.push_back(b + k);
    }
    if (!idx.empty())
        SDL_RenderGeometry(r_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::drawImage(const Image& img, const Affine2& m, const Affine2* rest) {
    SDL_Color c = toSdl(img.color);
    if (c.a == 0 || img.size.x <= 0 || img.size.y <= 0) return;
    SDL_Texture* tex = nullptr;
    Quad q;
    makeQuad(q.v, m, -img.size.x / 2, -img.size.y / 2, img.size.x / 2, img.size.y / 2, c);
    if (img.sprite) {
        auto longSide = [&](const Affine2& a) {
            return std::max(colLen(a.a, a.b) * img.size.x, colLen(a.c, a.d) * img.size.y);
        };
        float px = longSide(m);
        Textures::Panel panel;
        if (tex_.panel(*img.sprite, px, q.v, w_, h_, panel)) {
            if (panel.ready) drawPanel(panel, q, c);
            return;
        }
        tex = tex_.sprite(*img.sprite, px, nullptr, 0, 0, false, rest ? longSide(*rest) : px).tex;
    }
    quad(tex, q);
}

}  // namespace raduga
