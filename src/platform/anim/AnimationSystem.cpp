#include "platform/anim/AnimationSystem.h"

#include "platform/anim/AnimController.h"

namespace raduga {
// Placeholder until animation controllers land.
void AnimationSystem::step(float) {}
std::unique_ptr<AnimController> AnimController::load(Assets&, const std::string& name, std::string& err) {
    err = "anim:" + name + ": animation controllers are not available yet";
    return nullptr;
}
}  // namespace raduga
