#include "platform/render/EffectsSystem.h"

#include "platform/core/GameObject.h"  // IWYU pragma: keep (the bodies of the handles' templates)
#include "platform/render/Effects.h"

namespace raduga {

void EffectsSystem::switched(ParticleSystem& p, bool on) {
    if (on)
        particles_.add(&p);
    else
        particles_.remove(&p);
}

void EffectsSystem::switched(TrailRenderer& t, bool on) {
    if (on)
        trails_.add(&t);
    else
        trails_.remove(&t);
}

void EffectsSystem::step(float dt, double now) {
    // Particles and trails call no game code: the lists cannot change under the loops.
    for (ParticleSystem* p : particles_.compacted())
        if (p->isActiveAndEnabled()) p->advance(dt);
    for (TrailRenderer* t : trails_.compacted())
        if (t->isActiveAndEnabled()) t->advance(now);
}

}  // namespace raduga
