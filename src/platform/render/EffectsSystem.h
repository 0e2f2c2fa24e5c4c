#pragma once
// Advances particles and trails on the game clock (frame step 9).
#include "platform/core/LiveList.h"

namespace raduga {
class World;
class Sparks;
class TrailLine;
class EffectsSystem {
public:
    explicit EffectsSystem(World& w) : world_(w) {}
    void step(float dt, double now);
    // Called by the components as they come on and go off.
    void switched(Sparks& p, bool on);
    void switched(TrailLine& t, bool on);

private:
    [[maybe_unused]] World& world_;
    LiveList<Sparks> particles_;
    LiveList<TrailLine> trails_;
};
}  // namespace raduga
