#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace raduga {

void AnimationSystem::step(float dt) {
    list_.clear();
    world_.forEach([this](GameObject& o) {
        for (auto& c : o.components())
            if (auto* a = dynamic_cast<Animator*>(c.get())) list_.emplace_back(a);
    });
    for (auto& r : list_)
        if (Animator* a = r.get(); a && a->isActiveAndEnabled()) a->advance(dt);
}

}  // namespace raduga
