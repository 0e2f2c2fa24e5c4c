#pragma once
// Advances every enabled animation controller and fires its events (frame step 8).
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/LiveList.h"

namespace raduga {
class World;
class Animator;
class AnimationSystem {
public:
    explicit AnimationSystem(World& w) : world_(w) {}
    void step(float dt);
    // Called by the animators as they come on and go off.
    void switched(Animator& a, bool on);

private:
    World& world_;
    LiveList<Animator> live_;
    std::vector<Ref<Animator>> list_;  // gathered before advancing: events may add or destroy objects
};
}  // namespace raduga
