#pragma once
// Advances every audio source on the game clock (frame step 9).
#include "platform/core/LiveList.h"

namespace raduga {
class World;
class AudioSource;
class AudioSystem {
public:
    explicit AudioSystem(World& w) : world_(w) {}
    void step(float dt);
    // Called by the sources as they come on and go off.
    void switched(AudioSource& a, bool on);

private:
    [[maybe_unused]] World& world_;
    LiveList<AudioSource> live_;
};
}  // namespace raduga
