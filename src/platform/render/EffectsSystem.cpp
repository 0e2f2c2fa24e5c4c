#include "platform/render/EffectsSystem.h"

#include "platform/core/Node.h"  // IWYU pragma: keep (the bodies of the handles' templates)
#include "platform/render/Effects.h"

namespace raduga {

void EffectsSystem::switched(Sparks& p, bool on) {
    if (on)
        particles_.add(&p);
    else
        particles_.remove(&p);
}

void EffectsSystem::switched(TrailLine& t, bool on) {
    if (on)
        trails_.add(&t);
    else
        trails_.remove(&t);
}

void EffectsSystem::step(float dt, double now) {
    // Particles and trails call no game code: the lists cannot change under the loops.
    for (Sparks* p : particles_.compacted())
        if (p->isLive()) p->advance(dt);
    for (TrailLine* t : trails_.compacted())
        if (t->isLive()) t->advance(now);
}

}  // namespace raduga
