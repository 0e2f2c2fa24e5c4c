#pragma once
// Animation controller on an object: states with clips, moved between by named triggers.
// Controller and clip files live in assets/anim/ (see AnimController.h for the format).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace raduga {

template <class T> class TypeBuilder;
struct AnimController;

class Animator : public Component {
public:
    const AnimController* controller = nullptr;

    /// Sets a trigger; the controller takes the first transition from the current state (or from
    /// any state) that waits for it, on the next animation step.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    /// Jumps to a state by name at once.
    void play(std::string_view state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    /// Playback speed (1 normal).
    float speed = 1;

    void advance(float dt);
    static void reflect(TypeBuilder<Animator>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    std::string state_;
    float stateTime_ = 0;
    std::vector<std::string> triggers_;
    bool entered_ = false;
};

}  // namespace raduga
