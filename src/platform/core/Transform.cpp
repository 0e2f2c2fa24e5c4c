/*
 * Turns local position, rotation and scale into world values by walking the parent chain on each
 * request; no world value is stored. World setters convert their argument into the parent's terms
 * and finish in the local setters, which bump the version counter. World rotation and scale are
 * accumulated directly from the local fields, not taken from the matrix.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/Node.h"

namespace raduga {

// The right operand acts first: (parent * child).apply(p) equals parent.apply(child.apply(p)).
Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = o.tz + tz;
    return r;
}

// With scale 2 and tx 10, a local 2 maps to 14; the inverse has a = 0.5 and tx = -5, which brings
// 14 back to 2.
Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    Affine2 r;
    if (std::fabs(det) < 1e-12f) {  // a collapsed scale: no inverse, keep positions finite
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

void Transform::touched() { ++version_; }

unsigned Transform::version() const {
    unsigned v = version_;
    // Adding the ancestors' counters makes a move higher up show here without the parent having to
    // notify its children.
    for (Node* p = owner_->parent(); p; p = p->parent()) v += p->transform().version_;
    return v;
}

void Transform::setLocalPosition(Vec3 p) {
    localPos_ = p;
    touched();
}
void Transform::setLocalEuler(Vec3 e) {
    localEuler_ = e;
    touched();
}
void Transform::setLocalRotationZ(float deg) {
    localEuler_.z = deg;
    touched();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touched();
}

Affine2 Transform::localMatrixAt(Vec3 scale) const {
    // Tilts about x and y foreshorten the picture, as a turn in depth looks from the front.
    float sx = scale.x * std::cos(localEuler_.y * kDegToRad);
    // A tilt about x shortens y: 60 degrees halves the height, 180 mirrors it.
    float sy = scale.y * std::cos(localEuler_.x * kDegToRad);
    float cr = std::cos(localEuler_.z * kDegToRad), sr = std::sin(localEuler_.z * kDegToRad);
    Affine2 m;
    m.a = cr * sx;
    m.b = sr * sx;
    m.c = -sr * sy;
    m.d = cr * sy;
    m.tx = localPos_.x;
    m.ty = localPos_.y;
    m.tz = localPos_.z;
    return m;
}

Affine2 Transform::worldMatrix() const {
    Affine2 m = localMatrix();
    // Each ancestor goes on the left, since it acts after everything below it.
    for (Node* p = owner_->parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Node* p = owner_->parent();
    // localPos_ is in the parent's space, so this object's own rotation and scale play no part.
    return p ? p->transform().worldMatrix().apply(localPos_) : localPos_;
}

void Transform::setPosition(Vec3 w) {
    Node* p = owner_->parent();
    setLocalPosition(p ? p->transform().worldMatrix().inverse().apply(w) : w);
}

float Transform::rotationZ() const {
    float r = localEuler_.z;
    for (Node* p = owner_->parent(); p; p = p->parent()) r += p->transform().localEuler_.z;
    return r;
}

void Transform::setRotationZ(float deg) {
    // What is left is the ancestors' sum: with 30 from above and 90 asked for, the local angle
    // becomes 60.
    float parentRot = rotationZ() - localEuler_.z;
    setLocalRotationZ(deg - parentRot);
}

Vec3 Transform::worldScale() const {
    Vec3 s = localScale_;
    for (Node* p = owner_->parent(); p; p = p->parent()) {
        Vec3 ps = p->transform().localScale_;
        // Multiplied axis by axis; rotations and tilts along the chain are not considered.
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace raduga
