#pragma once
// Advances every enabled animation controller and fires its events (frame step 8).
namespace raduga {
class World;
class AnimationSystem {
public:
    explicit AnimationSystem(World& w) : world_(w) {}
    void step(float dt);
private:
    World& world_;
};
}  // namespace raduga
