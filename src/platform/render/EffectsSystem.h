#pragma once
// Advances particles and trails on the game clock (frame step 9).
namespace raduga {
class World;
class EffectsSystem {
public:
    explicit EffectsSystem(World& w) : world_(w) {}
    void step(float dt, double now);

private:
    World& world_;
};
}  // namespace raduga
