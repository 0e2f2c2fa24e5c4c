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
class GameObject;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Moves bodies after their transforms, steps, writes dynamic bodies back, delivers contacts.
    void fixedStep(float dt);
    void onObjectDestroyed(GameObject& obj);

    /// Enabled colliders on active objects, in the order they came on.
    const std::vector<Collider2D*>& colliders() const { return active_; }
    /// Every enabled collider at a world point, topmost first (the order Physics2D promises).
    std::vector<Collider2D*> overlapPointAll(Vec2 world) const;
    /// Colliders the given one is in trigger contact with now.
    std::vector<Collider2D*> contactsOf(const Collider2D& c) const;

    // Called by the components.
    void colliderSwitched(Collider2D& c, bool on);
    void bodySwitched(Rigidbody2D& rb, bool on);
    void bodyTypeChanged(Rigidbody2D& rb);
    void velocityChanged(Rigidbody2D& rb);
    bool readVelocity(const Rigidbody2D& rb, float& vx, float& vy, float& angDeg) const;

private:
    // The phases of one step, in order.
    void syncShapes();
    void pushPoses(float dt);
    void pullPoses();
    void deliverContacts();
    struct Impl;
    void endContactsOf(Collider2D& c);
    std::unique_ptr<Impl> impl_;
    std::vector<Collider2D*> active_;
};
}  // namespace raduga
