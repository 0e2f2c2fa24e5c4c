#include "platform/render/EffectsSystem.h"
namespace raduga {
// Placeholder until particles and trails land.
void EffectsSystem::step(float, double) {}
}  // namespace raduga
