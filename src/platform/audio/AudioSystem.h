#pragma once
// Advances every audio source on the game clock (frame step 9).
namespace raduga {
class World;
class AudioSystem {
public:
    explicit AudioSystem(World& w) : world_(w) {}
    void step(float dt);

private:
    World& world_;
};
}  // namespace raduga
