#include "platform/physics/PhysicsWorld.h"
namespace raduga {
// Placeholder until Box2D lands.
PhysicsWorld::PhysicsWorld(Runtime& rt) : rt_(rt) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::fixedStep(float) {}
void PhysicsWorld::onObjectDestroyed(GameObject&) {}
}  // namespace raduga
