#pragma once
// Bodies and colliders over Box2D. Objects moved by their transforms (drags, tweens) carry their bodies.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace raduga {

template <class T>
class TypeBuilder;

enum class BodyType { Dynamic, Kinematic, Static };

class PhysicsBody : public Component {
public:
    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void setKinematic(bool on) { setBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  ///< degrees per second
    void setAngularVelocity(float degPerSec);
    /// Kinematic bodies: arrive at the point by the next physics step.
    void moveTo(Vec2 p);
    void turnTo(float deg);
    float gravityFactor = 1;
    float mass = 1;
    float damping = 0, spinDamping = 0.05f;
    bool noSpin = false;
    static void reflect(TypeBuilder<PhysicsBody>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    friend class PhysicsWorld;
    BodyType type_ = BodyType::Dynamic;
    Vec2 pendingVel_{};
    float pendingAngVel_ = 0;
    bool hasMove_ = false, hasMoveRot_ = false;
    Vec2 movePos_{};
    float moveRot_ = 0;
};

class BodyShape : public Component {
public:
    bool isZone() const { return trigger_; }
    void setZone(bool on);
    Vec2 offset{0, 0};
    /// World-space centre, where the scenario runner taps.
    Vec3 worldCenter() const;
    /// Point test in world space (ignores enabled and activity).
    virtual bool covers(Vec2 world) const = 0;
    /// The enabled rigid body on this object or its nearest parent that has one, else nullptr (static).
    PhysicsBody* ownerBody() const;
    /// Outline in the object's local frame, offset applied: corners of a box, the polygon's points;
    /// a circle gives its centre and radius instead.
    virtual std::vector<Vec2> localOutline() const = 0;

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    friend class PhysicsWorld;
    bool trigger_ = false;
};

class BoxShape : public BodyShape {
public:
    Vec2 size{1, 1};
    bool covers(Vec2 world) const override;
    std::vector<Vec2> localOutline() const override;
    static void reflect(TypeBuilder<BoxShape>& t);
};

class CircleShape : public BodyShape {
public:
    float radius = 0.5f;
    bool covers(Vec2 world) const override;
    std::vector<Vec2> localOutline() const override { return {offset}; }
    static void reflect(TypeBuilder<CircleShape>& t);
};

class PolygonShape : public BodyShape {
public:
    std::vector<Vec2> points;  ///< local, either winding; concave outlines are split into triangles
    bool covers(Vec2 world) const override;
    std::vector<Vec2> localOutline() const override;
    static void reflect(TypeBuilder<PolygonShape>& t);
};

struct Physics {
    /// Topmost enabled collider at a world point (by sorting order of its object's renderer), or nullptr.
    /// Topmost: the higher sorting group order (objects under a DrawGroup), then the higher sprite
    /// renderer order (the object's own renderer, else the highest below it), then the nearer z, then
    /// the later object in the hierarchy.
    static BodyShape* shapeAt(Vec2 world);
    /// Every enabled collider at the point, topmost first.
    static std::vector<BodyShape*> shapesAt(Vec2 world);
    static constexpr float kGravity = -9.81f;
};

}  // namespace raduga
