#pragma once
// Neutral input: what the desktop backend and the scenario runner both produce, and what
// scripts may poll (the first touch and the back key).
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace raduga {

struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, Back };
    Kind kind;
    int finger = 0;  ///< 0 for the mouse
    /// Screen pixels, origin bottom-left. A press or a move without one is ignored; a release or a
    /// cancel without one ends where the finger last was.
    std::optional<Vec2> position;
};

enum class FingerPhase { Down, Moving, Still, Up, Lost };

struct FingerState {
    int finger = 0;
    Vec2 position;
    Vec2 moved;
    FingerPhase phase = FingerPhase::Down;
};

class Input {
public:
    /// Queues an event; it is handled at the start of the next frame.
    void queue(const InputEvent& e) { queued_.push_back(e); }

    // Polling, for scripts (the face: over the running game).
    static int fingerCount();
    static FingerState finger(int i);
    /// The back key went down in this frame.
    static bool backPressed();
    /// Some finger is dragging an object (it moved past the drag threshold on a draggable one).
    static bool pointerDragging();
    /// Tap-to-pick: a tap lifts a piece that only drags, and the next tap drops it there (on unless
    /// switched off; kept in the preference store).
    static bool tapPickOn();
    static void setTapPickOn(bool on);

    /// Frame step: updates the polling state and hands each pointer event, in order, to `route`.
    void process(const std::function<void(const InputEvent&)>& route);

    /// This runtime's touches, oldest first (finger 0, the mouse, counts as a touch).
    const std::vector<FingerState>& touches() const { return touches_; }
    /// The i-th touch, or a default one when there is none.
    FingerState touch(int i) const;
    bool backDown() const { return back_; }

private:
    void apply(const InputEvent& e);
    std::vector<InputEvent> queued_;
    std::vector<FingerState> touches_;
    std::vector<int> endNextFrame_;  ///< fingers pressed and lifted within one frame: Up shows next frame
    bool back_ = false;
};

}  // namespace raduga
