#include "platform/render/EffectsSystem.h"

#include "platform/core/World.h"
#include "platform/render/Effects.h"

namespace raduga {

void EffectsSystem::step(float dt, double now) {
    // Particles and trails call no game code: the live tree can be walked directly.
    world_.forEach([dt, now](GameObject& o) {
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
                p->advance(dt);
            else if (auto* t = dynamic_cast<TrailRenderer*>(c.get()))
                t->advance(now);
        }
    });
}

}  // namespace raduga
