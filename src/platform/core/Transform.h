#pragma once
// Position, rotation and scale of an object, local to its parent; world values derived on demand.
#include "platform/core/Math.h"

namespace raduga {

class Node;

/// 2D affine map (column-major 2x2 plus translation); z travels alongside unrotated.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
    float tx = 0, ty = 0, tz = 0;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
};

class Transform {
public:
    explicit Transform(Node* owner) : owner_(owner) {}

    // Local values, relative to the parent. Rotation is Euler degrees; x and y tilt the sprite
    // about those axes (drawn as a foreshortening), z turns it in the plane.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEuler() const { return localEuler_; }
    void setLocalEuler(Vec3 e);
    float localRotationZ() const { return localEuler_.z; }
    void setLocalRotationZ(float deg);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    // World values.
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotationZ() const;  ///< world z rotation in degrees
    void setRotationZ(float deg);
    Vec3 worldScale() const;

    Affine2 localMatrix() const { return localMatrixAt(localScale_); }
    /// The local matrix it would have at another scale.
    Affine2 localMatrixAt(Vec3 scale) const;
    Affine2 worldMatrix() const;
    Vec3 localToWorld(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 worldToLocal(Vec3 world) const { return worldMatrix().inverse().apply(world); }

    Node* node() const { return owner_; }

    /// Bumped on every change of this transform or an ancestor's; physics uses it to follow moves.
    unsigned version() const;

private:
    void touched();
    Node* owner_;
    Vec3 localPos_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
};

}  // namespace raduga
