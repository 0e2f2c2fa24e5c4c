#pragma once
// Play time for the parent's corner: the game's own clock, counted while any scene runs. The clock
// stands still while the app is in the background (the player holds it), so that is never counted.
// One object in the main menu, kept across scenes; a second one (the menu loaded again) steps aside.
#include <string>

#include "platform/Api.h"

namespace raduga {

class PlayClock : public Script {
public:
    static constexpr float kWriteEvery = 15;      ///< seconds of play between writes of the record
    static constexpr float kLongestFrame = 0.5f;  ///< a longer frame (a hitch, a resume) counts this much

    void wake() override;
    void update() override;
    void onRemoved() override;
    /// Adds what is counted so far to the record.
    void write();
    float pending() const { return pending_; }
    static PlayClock* instance() { return instance_; }
    static void reflect(TypeBuilder<PlayClock>&) {}

private:
    float pending_ = 0;
    std::string scene_;
    static inline PlayClock* instance_ = nullptr;
};

}  // namespace raduga
