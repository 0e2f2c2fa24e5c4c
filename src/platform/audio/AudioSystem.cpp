#include "platform/audio/AudioSystem.h"
namespace raduga {
// Placeholder until audio sources land.
void AudioSystem::step(float) {}
}  // namespace raduga
