#pragma once
// A thing in a room that answers a tap with a short move of its own and its own sound: a hop, a
// wobble, a squeeze, or a blush for one whose own animation already moves, turns and sizes it.
// Taps reach it, as every room object, through a binding in the scene (an event trigger calling
// Tapped). The move is a single damped curve that ends exactly where it began; taps while it runs
// are dropped (the rooms' tap gate), so fast taps never stack it.
#include <string>

#include "platform/Api.h"

namespace raduga {

class TapWobble : public Script {
public:
    std::string motion = "hop";        ///< "hop", "wobble", "squeeze" or "blush"
    const SoundClip* sound = nullptr;  ///< played over the object's own sound player
    bool busy = false;                 ///< the answer is running: taps are dropped

    void Tapped();
    void Done();
    static void reflect(TypeBuilder<TapWobble>& t);

    /// Seconds one answer lasts.
    static constexpr float kSeconds = 0.5f;

private:
    void show(float t);  ///< the move at t from 0 to 1 (rest at both ends)
    Vec3 basePos_, baseScale_;
    float baseRot_ = 0;
    Color baseColor_;
};

}  // namespace raduga
