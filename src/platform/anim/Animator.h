#pragma once
// Animation controller on an object: states with clips, moved between by named triggers.
// Controller and clip files live in assets/anim/ (see AnimController.h for the format).
//
// Timing: a state entered in a frame (the default state on the first step, a trigger's target)
// shows its clip at time 0 and fires its time-0 events in that frame's animation step; its time
// then runs from the next frame, so an event at 0.3 s fires on the first frame whose time reaches
// the entry time + 0.3 s. Switched off (the component or its object), it freezes where it is and
// keeps its triggers; switched on again it runs on from there.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace raduga {

template <class T>
class TypeBuilder;
struct AnimController;

class Animator : public Component {
public:
    const AnimController* controller = nullptr;

    /// Sets a trigger; the controller takes the first transition from the current state (or from
    /// any state) that waits for it, on the next animation step.
    void fire(std::string_view name);
    void clearTrigger(std::string_view name);
    /// Jumps to a state by name at once.
    void play(std::string_view state);
    bool triggerWaiting(std::string_view name) const;
    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    /// Playback speed (1 normal).
    float speed = 1;

    void advance(float dt);
    static void reflect(TypeBuilder<Animator>& t);

protected:
    void onEffectiveEnableChanged(bool nowOn) override;

private:
    void enter(std::string_view state);
    void sample();
    /// Fires the clip's events with from < time <= to (from < 0 takes time 0 too); false when the
    /// state changed or the object went meanwhile.
    bool fireEvents(float from, float to);
    std::string state_;
    float stateTime_ = 0;
    std::vector<std::string> triggers_;
    bool entered_ = false;
    bool startPending_ = false;  // time-0 events of the state just entered are still to fire
    bool everOn_ = false;
    unsigned generation_ = 0;                      // bumped on every state entry
    const AnimController* enteredWith_ = nullptr;  // a new controller starts at its default state
};

}  // namespace raduga
