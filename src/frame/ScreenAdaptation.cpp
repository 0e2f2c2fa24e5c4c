/*
 * Turns the screen's shape into camera sizes, object positions and scales. Each script has an
 * apply step that reads a camera and writes the result, with the plain arithmetic kept apart in
 * sizeFor and placeFor. The camera scripts write orthographicSize, which the placing scripts then
 * read directly or through screenToWorld, so a placement made before the camera is sized uses the
 * old size.
 */
#include "frame/ScreenAdaptation.h"

#include <algorithm>

namespace raduga {

// Wider screens get a smaller size. With the defaults, aspect 1.6 gives 5 and aspect 2 gives 5 -
// 0.4 * 0.187, about 4.93; the lower limit 4.7 is reached near aspect 3.2.
float CameraScale::sizeFor(float aspect) const {
    float size = m_orthographicSize + (targetAspect - aspect) * k;
    if (size < min) return min;
    if (size > max) return max;
    return size;
}

void CameraScale::apply() {
    if (Camera* c = node()->get<Camera>()) c->orthographicSize = sizeFor(c->aspect());
}

void CameraScale::reflect(TypeBuilder<CameraScale>& t) {
    t.field("k", &CameraScale::k).field("targetAspect", &CameraScale::targetAspect);
    t.field("m_orthographicSize", &CameraScale::m_orthographicSize);
    t.field("min", &CameraScale::min).field("max", &CameraScale::max);
}

float ScalableCamera::sizeFor(float a, float width, float height) const {
    return orthographicSize / screenHeight * screenWidth / (targetAspect / a) / width * height;
}

// Takes the main camera's size as the base before the first apply. Later frames scale this stored
// base, not the camera's current size, so the result does not build up from frame to frame.
void ScalableCamera::start() {
    if (Camera* c = Camera::main()) orthographicSize = c->orthographicSize;
    apply();
}

void ScalableCamera::apply() {
    Camera* c = Camera::main();
    // The width is a divisor in sizeFor, and a zero height would give the camera a size of 0.
    if (!c || Screen::width() <= 0 || Screen::height() <= 0) return;
    c->orthographicSize = sizeFor(c->aspect(), Screen::width(), Screen::height());
}

void ScalableCamera::reflect(TypeBuilder<ScalableCamera>& t) {
    t.field("screenHeight", &ScalableCamera::screenHeight).field("screenWidth", &ScalableCamera::screenWidth);
    t.field("targetAspect", &ScalableCamera::targetAspect).field("orthographicSize", &ScalableCamera::orthographicSize);
}

Vec2 ScreenRelativePosition::placeFor(float s, float a) const {
    float inset = (useSafeArea && a > 1.78f) ? a - 1.3f : 0.f;
    switch (screenEdge) {
        case ScreenEdge::LEFT:
            return {inset + (xOffset - a * s), yOffset};
        case ScreenEdge::RIGHT:
            return {a * s + xOffset - inset, yOffset};
        case ScreenEdge::TOP:
            return {xOffset, s + yOffset};
        case ScreenEdge::BOTTOM:
            return {xOffset, yOffset - s};
    }
    return {xOffset, yOffset};
}

void ScreenRelativePosition::apply() {
    Camera* c = Camera::main();
    if (!c) return;
    Vec2 p = placeFor(c->orthographicSize, c->aspect());
    Transform& tr = transform();
    // Either way z is kept, so pinning does not change the object's depth.
    if (localPosition)
        tr.setLocalPosition({p.x, p.y, tr.localPosition().z});
    else
        tr.setPosition({p.x, p.y, tr.position().z});
}

// The mode picks exactly one of the three callbacks; only UPDATE follows a screen that changes
// shape later.
void ScreenRelativePosition::wake() {
    if (responsiveMode == ResponsiveMode::AWAKE) apply();
}
void ScreenRelativePosition::start() {
    if (responsiveMode == ResponsiveMode::START) apply();
}
void ScreenRelativePosition::update() {
    if (responsiveMode == ResponsiveMode::UPDATE) apply();
}

void ScreenRelativePosition::reflect(TypeBuilder<ScreenRelativePosition>& t) {
    t.field("screenEdge", &ScreenRelativePosition::screenEdge);
    t.field("xOffset", &ScreenRelativePosition::xOffset).field("yOffset", &ScreenRelativePosition::yOffset);
    t.field("localPosition", &ScreenRelativePosition::localPosition);
    t.field("responsiveMode", &ScreenRelativePosition::responsiveMode);
    t.field("useSafeArea", &ScreenRelativePosition::useSafeArea);
}

void Responsive::apply() {
    Camera* c = cam.get();
    if (!c) return;
    Transform& tr = transform();
    if (doTranslate) {
        // The fractions are of the screen in pixels, so 0.5 and 0.5 give the world point at its
        // middle.
        Vec3 w = c->screenToWorld({xposfrac * Screen::width(), yposfrac * Screen::height()});
        if (localPosition)
            tr.setLocalPosition({w.x, w.y, tr.localPosition().z});
        else
            tr.setPosition({w.x, w.y, tr.position().z});
    }
    if (!doScale) return;
    if (scaleType == ScaleType::PERCENTAGE) {
        // Scales by the corner's world coordinates, which depend on where the camera stands as
        // well as on its size. A corner at (8, 5) with fractions of 0.1 gives a scale of 0.8 by
        // 0.5.
        Vec3 corner = c->screenToWorld({Screen::width(), Screen::height()});
        tr.setLocalScale({corner.x * xscalefrac, corner.y * yscalefrac, tr.localScale().z});
    } else if (c->aspect() != oldAspect) {
        float s = std::clamp(c->aspect() * aspectfrac, minMaxScale.x, minMaxScale.y);
        tr.setLocalScale({s, s, s});
        oldAspect = c->aspect();
    }
}

void Responsive::wake() {
    // A camera set in the scene wins over the main one. This runs in every mode, even when
    // disabled, so a script enabled later already has its camera.
    if (!cam) cam = Camera::main();
    if (isEnabled && responsiveMode == ResponsiveMode::AWAKE) apply();
}
void Responsive::start() {
    if (isEnabled && responsiveMode == ResponsiveMode::START) apply();
}
void Responsive::update() {
    if (isEnabled && responsiveMode == ResponsiveMode::UPDATE) apply();
}

void Responsive::reflect(TypeBuilder<Responsive>& t) {
    t.field("scaleType", &Responsive::scaleType).field("responsiveMode", &Responsive::responsiveMode);
    t.field("xposfrac", &Responsive::xposfrac).field("yposfrac", &Responsive::yposfrac);
    t.field("xscalefrac", &Responsive::xscalefrac).field("yscalefrac", &Responsive::yscalefrac);
    t.field("aspectfrac", &Responsive::aspectfrac).field("doScale", &Responsive::doScale);
    t.field("doTranslate", &Responsive::doTranslate).field("isEnabled", &Responsive::isEnabled);
    t.field("localPosition", &Responsive::localPosition).field("cam", &Responsive::cam);
    t.field("minMaxScale", &Responsive::minMaxScale).field("oldAspect", &Responsive::oldAspect);
}

}  // namespace raduga
