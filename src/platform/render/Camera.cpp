#include "platform/render/Camera.h"

#include <functional>

#include "platform/core/Node.h"
#include "platform/core/World.h"
#include "platform/script/TypeBuilder.h"

namespace raduga {

namespace {
// A camera not yet attached (the pointer router's stand-in when a scene has none) sits at the origin.
Vec3 cameraPosition(const Camera& c) { return c.node() ? c.node()->transform().position() : Vec3{}; }
// The screen of the game that runs the camera's object (or the world a stand-in camera serves).
Vec2 screenSize(const Camera& c) {
    const World* w = c.node() ? &c.node()->world() : c.detachedWorld();
    if (!w) return {1600, 1000};
    return w->host().screenSize();
}
}  // namespace

float Camera::aspect() const {
    Vec2 s = screenSize(*this);
    return s.y > 0 ? s.x / s.y : 1.f;
}

Vec3 Camera::screenToWorld(Vec2 screen, float z) const {
    Vec2 s = screenSize(*this);
    if (s.y <= 0) return {0, 0, z};
    float unitsPerPixel = 2 * orthographicSize / s.y;
    Vec3 c = cameraPosition(*this);
    return {c.x + (screen.x - s.x / 2) * unitsPerPixel, c.y + (screen.y - s.y / 2) * unitsPerPixel, z};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec2 s = screenSize(*this);
    if (orthographicSize <= 0) return {s.x / 2, s.y / 2};
    float pixelsPerUnit = s.y / (2 * orthographicSize);
    Vec3 c = cameraPosition(*this);
    return {(world.x - c.x) * pixelsPerUnit + s.x / 2, (world.y - c.y) * pixelsPerUnit + s.y / 2};
}

namespace {
/// The rule of Camera::main over the objects `visit` walks: tagged "PrimaryCamera", else the first enabled.
Camera* pickMain(const std::function<void(const std::function<void(Node&)>&)>& visit) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    visit([&](Node& o) {
        if (tagged || !o.liveInTree() || o.destroyPending()) return;
        for (Camera* c : o.getAll<Camera>()) {
            if (!c->enabled()) continue;
            if (!first) first = c;
            if (o.hasTag("PrimaryCamera")) {
                tagged = c;
                return;
            }
        }
    });
    return tagged ? tagged : first;
}

void visitTree(Node& o, const std::function<void(Node&)>& fn) {
    fn(o);
    for (Node* ch : o.children()) visitTree(*ch, fn);
}
}  // namespace

Camera* Camera::mainOf(const World& world) {
    return pickMain([&](const std::function<void(Node&)>& fn) { world.forEach(fn); });
}

Camera* Camera::mainAmong(const std::vector<Node*>& roots) {
    return pickMain([&](const std::function<void(Node&)>& fn) {
        for (Node* r : roots) visitTree(*r, fn);
    });
}

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth);
}

}  // namespace raduga
