/*
 * Builds the matrices that place world and canvas points on the screen, each scaling, flipping y
 * because screen rows grow downwards, and moving the origin to fit.
 */
#include "player/Projection.h"

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace raduga {

namespace {
constexpr float kDefaultSize = 5.f;  // half the height a scene without a camera shows, world units

Affine2 seenFrom(Vec3 at, float pixelsPerUnit, int w, int h) {
    Affine2 v;
    v.a = pixelsPerUnit;
    v.d = -pixelsPerUnit;
    // The offset puts the camera's own place mid-screen: at 100 pixels per unit, w 800 and at.x 2,
    // tx is 200, so x 2 lands on 400.
    v.tx = static_cast<float>(w) / 2 - at.x * pixelsPerUnit;
    v.ty = static_cast<float>(h) / 2 + at.y * pixelsPerUnit;
    return v;
}

Vec3 placeOf(const Camera* c) { return c && c->node() ? c->node()->transform().position() : Vec3{}; }
}  // namespace

Projection::Projection(const Camera* camera, int w, int h) : w_(w), h_(h) {
    // A size of zero or less also takes the default, which keeps the division below from dividing
    // by zero.
    float size = camera && camera->orthographicSize > 0 ? camera->orthographicSize : kDefaultSize;
    world_ = seenFrom(placeOf(camera), static_cast<float>(h) / (2 * size), w, h);
}

Projection Projection::comingScene(const std::vector<Node*>& roots) const {
    const Camera* cam = Camera::mainAmong(roots);
    if (!cam) return *this;
    return {seenFrom(placeOf(cam), world_.a, w_, h_), w_, h_};
}

Affine2 Projection::canvas(const Canvas& c) const {
    Affine2 cv;
    float p = 1.f / c.unitsPerPixel();
    cv.a = p;
    cv.d = -p;
    cv.tx = static_cast<float>(w_) / 2;
    cv.ty = static_cast<float>(h_) / 2;
    // The inverse applies first, so moving the canvas object does not shift its elements on
    // screen.
    return cv * c.node()->transform().worldMatrix().inverse();
}

}  // namespace raduga
