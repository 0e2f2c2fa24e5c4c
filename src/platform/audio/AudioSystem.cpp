#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace raduga {

void AudioSystem::step(float dt) {
    // Advancing a source calls no game code, so walking the live tree directly is safe.
    world_.forEach([dt](GameObject& o) {
        for (auto& c : o.components())
            if (auto* a = dynamic_cast<AudioSource*>(c.get()); a && a->isActiveAndEnabled()) a->advance(dt);
    });
}

}  // namespace raduga
