/*
 * Advances a snapshot of the switched-on animators, so one destroyed or switched off by an earlier
 * one's event is skipped, and one newly added waits a step.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Node.h"

namespace raduga {

void AnimationSystem::switched(Animator& a, bool on) {
    if (on)
        live_.add(&a);
    else
        live_.remove(&a);
}

void AnimationSystem::step(float dt) {
    list_.clear();
    for (Animator* a : live_.compacted()) list_.emplace_back(a);
    for (auto& r : list_)
        if (Animator* a = r.get(); a && a->isLive()) a->advance(dt);
}

}  // namespace raduga
