// The renderer's plain screens: the error screen and the device overlays (toast, dialog).
#include <algorithm>
#include <cmath>

#include "player/DesktopDevice.h"
#include "player/Renderer.h"

namespace raduga {

// Draws the box as a fan of triangles around its centre: vertex 0 is the middle, then four corner
// arcs of nine points each form the rim, 37 vertices in all. The triangles don't overlap, so a
// see-through colour blends evenly.
void Renderer::fillRoundedRect(const SDL_FRect& r, float radius, SDL_Color c) {
    // A radius over half a side would make the corner centres cross; half the height gives a pill,
    // as the toast asks for.
    radius = std::min({radius, r.w / 2, r.h / 2});
    const int seg = 8;
    std::vector<SDL_Vertex> v;
    v.push_back({{r.x + r.w / 2, r.y + r.h / 2}, c, {0, 0}});
    // Corner centres in the order the angle sweeps with y pointing down: bottom right, bottom
    // left, top left, top right. Another order would make the rim cross itself.
    const float cx[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
    const float cy[4] = {r.y + r.h - radius, r.y + r.h - radius, r.y + radius, r.y + radius};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= seg; ++i) {
            float a = (static_cast<float>(k) + static_cast<float>(i) / seg) * 1.5707963f;
            v.push_back({{cx[k] + std::cos(a) * radius, cy[k] + std::sin(a) * radius}, c, {0, 0}});
        }
    std::vector<int> idx;
    int n = static_cast<int>(v.size()) - 1;
    // The modulo closes the rim: with n = 36, i = 35 joins points 35 and 36, and i = 36 joins 36
    // back to 1.
    for (int i = 1; i <= n; ++i) idx.insert(idx.end(), {0, i, i % n + 1});
    // Geometry without a texture takes the renderer's draw blend mode, so it is set here rather
    // than relied on from earlier drawing.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::textBox(const std::string& utf8, const SDL_FRect& box, int px, SDL_Color c, bool wrap) {
    TTF_Font* f = tex_.font(px, true);
    if (!f || utf8.empty()) return;
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = wrap
                         ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), c, static_cast<Uint32>(std::max(1.f, box.w)))
                         : TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
    if (!s) return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
    // Shrinks to fit the box, never grows; centred in it.
    float k = std::min({1.f, box.w / static_cast<float>(s->w), box.h / static_cast<float>(s->h)});
    // A 400x50 text in a 200x100 box gets k = 0.5: it is drawn 200x25, with 37.5 pixels left above
    // and below.
    SDL_FRect dst{box.x + (box.w - static_cast<float>(s->w) * k) / 2,
                  box.y + (box.h - static_cast<float>(s->h) * k) / 2, static_cast<float>(s->w) * k,
                  static_cast<float>(s->h) * k};
    // Freed only once its size has gone into dst, and before the texture check so that a failed
    // upload doesn't leak it.
    SDL_FreeSurface(s);
    if (!t) return;
    SDL_RenderCopyF(r_, t, nullptr, &dst);
    SDL_DestroyTexture(t);
}

void Renderer::renderError(const std::string& message) {
    updateSize();
    // A texture still set as target would otherwise receive the clear and the message.
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 40, 40, 46, 255);
    SDL_RenderClear(r_);
    float w = static_cast<float>(w_), h = static_cast<float>(h_);
    textBox(message, SDL_FRect{w * 0.08f, h * 0.1f, w * 0.84f, h * 0.8f}, std::max(12, h_ / 28),
            SDL_Color{240, 240, 240, 255}, true);
}

// Clears nothing: it paints over the frame already on the current target, so it has to come after
// render.
void Renderer::renderOverlay(const DesktopDevice& d) {
    updateSize();
    float w = static_cast<float>(w_), h = static_cast<float>(h_);
    // The toast stays readable above a dialog, as the system's does.
    if (const Device::Dialog* dlg = const_cast<DesktopDevice&>(d).openDialog()) {
        // Without blending the alpha of 140 would be ignored and the frame behind the dialog would
        // turn solid black.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 140);
        SDL_RenderFillRect(r_, nullptr);
        DialogLayout l = layoutDialog(w, h);
        fillRoundedRect(l.box, l.box.h * 0.08f, SDL_Color{250, 250, 250, 255});
        textBox(dlg->title, l.title, static_cast<int>(l.title.h * 0.7f), SDL_Color{33, 33, 33, 255}, false);
        textBox(dlg->message, l.message, static_cast<int>(l.message.h * 0.28f), SDL_Color{66, 66, 66, 255}, true);
        fillRoundedRect(l.negative, l.negative.h * 0.3f, SDL_Color{158, 158, 158, 255});
        fillRoundedRect(l.positive, l.positive.h * 0.3f, SDL_Color{67, 160, 71, 255});
        // One size for both buttons, taken from the positive one, though textBox may still shrink
        // a long label on its own.
        int bpx = static_cast<int>(l.positive.h * 0.45f);
        textBox(dlg->negative, l.negative, bpx, SDL_Color{255, 255, 255, 255}, false);
        textBox(dlg->positive, l.positive, bpx, SDL_Color{255, 255, 255, 255}, false);
    }
    if (const std::string* toast = d.toast()) {
        int px = std::max(12, h_ / 24);
        int tw = 0, th = 0;
        if (TTF_Font* f = tex_.font(px, true)) TTF_SizeUTF8(f, toast->c_str(), &tw, &th);
        // At a height of 1080, px is 45: a text 400 wide gets a box of 490, and textBox below
        // receives 445, so it isn't shrunk. Only a toast that meets the 90% cap can be.
        float bw = std::min(w * 0.9f, static_cast<float>(tw) + static_cast<float>(px) * 2),
              bh = static_cast<float>(th) + static_cast<float>(px);
        SDL_FRect box{(w - bw) / 2, h - bh - h * 0.06f, bw, bh};
        fillRoundedRect(box, bh / 2, SDL_Color{33, 33, 33, 230});
        textBox(*toast, SDL_FRect{box.x + static_cast<float>(px) * 0.5f, box.y, box.w - static_cast<float>(px), box.h},
                px, SDL_Color{255, 255, 255, 255}, false);
    }
}

}  // namespace raduga
