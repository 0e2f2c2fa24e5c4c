#pragma once
// The drag of a flower or a bird: it follows the finger above everything else and, if no target
// takes it, flies back to where the drag began.
#include "platform/Api.h"

namespace raduga::quiz {

inline constexpr int kCarryLift = 2;     ///< sorting lift while carried
inline constexpr float kFlyBack = 0.6f;  ///< the flight back, with ease-out-back

/// One carried slot's drag, kept by its script. Only a drag that began here moves the slot or
/// lowers its sorting group, so a finger that was already down when the slot became draggable
/// again cannot leave the slot's order off by the lift.
class SlotDrag {
public:
    bool carrying() const { return carrying_; }
    /// Records `startPos`, lifts the slot's sorting group and puts the slot on the pointer (caught on
    /// its way back, it keeps the home and the lift of the drag before).
    void begin(Node& slot, DrawGroup* sg, Vec3& startPos, const PointerEvent& e);
    void follow(Node& slot, const PointerEvent& e) const;
    /// Sends the slot back to `startPos`; the sorting group is lowered when it gets there.
    void end(Node& slot, DrawGroup* sg, Vec3 startPos);
    /// A target took the slot: the lift ends here and the slot stays where the target puts it.
    void accept(DrawGroup* sg);

private:
    bool carrying_ = false;
    TweenId flight_{};  // a flight back still under way when the slot is caught again
};

}  // namespace raduga::quiz
