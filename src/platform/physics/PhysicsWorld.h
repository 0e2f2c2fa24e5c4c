#pragma once
// Box2D under the objects: one fixed step with its contact events (frame step 3).
//
// Every enabled collider has a fixture: on the body of the rigid body it is attached to, or on a
// static body of its own. Before each step, bodies whose objects were moved by their transforms
// (drags, tweens, scripts) are carried there, and shapes follow changes of size and scale. After
// the step, dynamic and kinematic bodies write their pose back. Trigger contacts are found after
// the step and delivered to the scripts of both objects: exits first, then enters, then stays, pairs
// in the order their colliders came on. A pair needs one trigger among the two, two different
// bodies and two objects neither of which contains the other; body types do not matter, so a
// collider without a rigid body that a tween moves still meets a trigger zone.
// Disabling or destroying a collider ends its contacts at once. Only colliders that moved, came or
// changed shape since the last step are looked at again; Box2D's own contacts would miss pairs of
// two bodies neither of which is dynamic, which the rule above includes.
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace raduga {
class Node;
class BodyShape;
class PhysicsBody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Moves bodies after their transforms, steps, writes dynamic bodies back, delivers contacts.
    void fixedStep(float dt);
    void onObjectDestroyed(Node& obj);

    /// Enabled colliders on active objects, in the order they came on.
    const std::vector<BodyShape*>& colliders() const { return active_; }
    /// Every enabled collider at a world point, topmost first (the order Physics promises).
    std::vector<BodyShape*> shapesAt(Vec2 world) const;
    /// Colliders the given one is in trigger contact with now.
    std::vector<BodyShape*> contactsOf(const BodyShape& c) const;

    // Called by the components.
    void colliderSwitched(BodyShape& c, bool on);
    void bodySwitched(PhysicsBody& rb, bool on);
    void bodyTypeChanged(PhysicsBody& rb);
    void velocityChanged(PhysicsBody& rb);
    bool readVelocity(const PhysicsBody& rb, float& vx, float& vy, float& angDeg) const;

private:
    // The phases of one step, in order.
    void syncShapes();
    void pushPoses(float dt);
    void pullPoses();
    void deliverContacts();
    struct Impl;
    void endContactsOf(BodyShape& c);
    std::unique_ptr<Impl> impl_;
    std::vector<BodyShape*> active_;
};
}  // namespace raduga
