#pragma once
// Advances particles and trails on the game clock (frame step 9).
#include "platform/core/LiveList.h"

namespace raduga {
class World;
class ParticleSystem;
class TrailRenderer;
class EffectsSystem {
public:
    explicit EffectsSystem(World& w) : world_(w) {}
    void step(float dt, double now);
    // Called by the components as they come on and go off.
    void switched(ParticleSystem& p, bool on);
    void switched(TrailRenderer& t, bool on);

private:
    [[maybe_unused]] World& world_;
    LiveList<ParticleSystem> particles_;
    LiveList<TrailRenderer> trails_;
};
}  // namespace raduga
