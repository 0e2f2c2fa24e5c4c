#include "platform/tween/TweenEngine.h"

namespace raduga {
// Placeholder until the tween engine lands: no tweens run yet.
TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;
void TweenEngine::step(float) {}
void TweenEngine::onObjectDestroyed(GameObject&) {}
void TweenEngine::clear() {}
}  // namespace raduga
