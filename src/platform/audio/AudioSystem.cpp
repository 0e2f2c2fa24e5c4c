#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

namespace raduga {

void AudioSystem::switched(AudioSource& a, bool on) {
    if (on)
        live_.add(&a);
    else
        live_.remove(&a);
}

void AudioSystem::step(float dt) {
    // Advancing a source calls no game code, so the list cannot change under the loop.
    for (AudioSource* a : live_.compacted())
        if (a->isActiveAndEnabled()) a->advance(dt);
}

}  // namespace raduga
