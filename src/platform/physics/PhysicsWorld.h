#pragma once
// Box2D under the objects: one fixed step with its contact events (frame step 3).
#include <memory>
namespace raduga {
class GameObject;
class Runtime;
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& rt);
    ~PhysicsWorld();
    /// Moves bodies after their transforms, steps, writes dynamic bodies back, delivers contacts.
    void fixedStep(float dt);
    void onObjectDestroyed(GameObject& obj);
private:
    Runtime& rt_;
};
}  // namespace raduga
