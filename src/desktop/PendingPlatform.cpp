// Weak stand-ins for platform functions the desktop backend reads (camera mapping, canvas scale,
// rich-text spans, the voices of an audio source) while their platform definitions are still
// being written. The platform's own (strong) definitions replace these at link time as soon as
// they exist; delete this file once they have all landed.
#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"
#include "platform/ui/Ui.h"

#define RADUGA_WEAK __attribute__((weak))

namespace raduga {

namespace {
// Screen size in pixels from the current runtime; without one, a fixed 1600 by 1000 keeps the
// mappings below usable.
Vec2 screenSize() {
    if (!Runtime::hasCurrent()) return {1600, 1000};
    const RuntimeOptions& o = Runtime::current().options();
    return {o.screenWidth, o.screenHeight};
}
// A camera without an object counts as standing at the origin.
Vec3 cameraPosition(const Camera& c) { return c.gameObject() ? c.gameObject()->transform().position() : Vec3{}; }
}  // namespace

RADUGA_WEAK float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.y > 0 ? s.x / s.y : 1.f;
}

// The screen's centre maps to the camera's position, and orthographicSize is half the visible
// height. With size 5 on 1600 by 1000, a pixel is 0.01 units, so (1600, 1000) lands 8 right and 5
// up. The z given is returned unchanged.
RADUGA_WEAK Vec3 Camera::screenToWorld(Vec2 screen, float z) const {
    Vec2 s = screenSize();
    if (s.y <= 0) return {0, 0, z};
    float u = 2 * orthographicSize / s.y;
    Vec3 c = cameraPosition(*this);
    return {c.x + (screen.x - s.x / 2) * u, c.y + (screen.y - s.y / 2) * u, z};
}

// Inverse of screenToWorld for x and y; z is ignored. A size of zero or less would break the
// division, so the screen's centre is returned.
RADUGA_WEAK Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec2 s = screenSize();
    if (orthographicSize <= 0) return {s.x / 2, s.y / 2};
    float p = s.y / (2 * orthographicSize);
    Vec3 c = cameraPosition(*this);
    return {(world.x - c.x) * p + s.x / 2, (world.y - c.y) * p + s.y / 2};
}

// The first enabled camera on an active object tagged MainCamera wins; otherwise the first enabled
// one found. The visit can't be cut short, so once a tagged camera is known the remaining objects
// are skipped.
RADUGA_WEAK Camera* Camera::main() {
    if (!Runtime::hasCurrent()) return nullptr;
    Camera *first = nullptr, *tagged = nullptr;
    Runtime::current().world().forEach([&](GameObject& o) {
        if (tagged || !o.activeInHierarchy() || o.destroyPending()) return;
        for (Camera* c : o.getAll<Camera>()) {
            if (!c->enabled()) continue;
            if (!first) first = c;
            if (o.compareTag("MainCamera")) { tagged = c; return; }
        }
    });
    return tagged ? tagged : first;
}

RADUGA_WEAK float Canvas::unitsPerPixel() const {
    Vec2 s = screenSize();
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1.f;
    // The smaller ratio makes the whole reference area fit. A 1920 by 1080 reference on 1600 by
    // 1000 gives 0.833 pixels per unit, hence 1.2 units per pixel.
    float p = std::min(s.x / referenceSize.x, s.y / referenceSize.y);
    return p > 0 ? 1.f / p : 1.f;
}

RADUGA_WEAK Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    Vec2 s = screenSize();
    float u = unitsPerPixel();
    return {(screen.x - s.x / 2) * u, (screen.y - s.y / 2) * u};
}

RADUGA_WEAK std::vector<Text::Span> Text::spans() const {
    std::vector<Span> out;
    auto push = [&](std::string_view piece, Color c) {
        if (piece.empty()) return;
        // Neighbouring pieces of equal colour are joined, so a tag that changes nothing doesn't
        // split the text.
        if (!out.empty() && out.back().color == c) out.back().text += piece;
        else out.push_back({std::string(piece), c});
    };
    if (!richText) {
        push(text, color);
        return out;
    }
    // The bottom entry is the component's own colour and is never popped, so back() is always
    // valid and a stray closing tag is treated as text.
    std::vector<Color> stack{color};
    std::string_view s = text;
    std::size_t run = 0, i = 0;
    while (i < s.size()) {
        if (s[i] != '<') { ++i; continue; }
        std::size_t close = s.find('>', i);
        if (close == std::string_view::npos) break;
        std::string_view tag = s.substr(i + 1, close - i - 1);
        Color c;
        if (tag.rfind("color=", 0) == 0 && Color::fromHex(std::string(tag.substr(6)).c_str(), c)) {
            push(s.substr(run, i - run), stack.back());
            // The component's alpha fades coloured parts too: a tag alpha of 1 under a component
            // alpha of 0.5 gives 0.5.
            c.a *= color.a;
            stack.push_back(c);
            i = run = close + 1;
        } else if (tag == "/color" && stack.size() > 1) {
            push(s.substr(run, i - run), stack.back());
            stack.pop_back();
            i = run = close + 1;
        } else {
            // An unknown tag or bad colour stays in the run as visible text. Advancing by one
            // character lets a later '<' before the same '>' still be tried.
            ++i;
        }
    }
    push(s.substr(run), stack.back());
    return out;
}

// Lists what should sound now: nothing while paused, and the main clip only once its delay has run
// out. One-shots don't wait for that delay, never loop, and scale their volume by the source's.
RADUGA_WEAK std::vector<AudioSource::Voice> AudioSource::voices() const {
    std::vector<Voice> out;
    if (paused_) return out;
    if (clip && playing_ && delay_ <= 0) out.push_back({clip, time_, volume, loop, clipId_});
    for (const Shot& s : shots_) out.push_back({s.clip, s.time, volume * s.volume, false, s.id});
    return out;
}

}  // namespace raduga
