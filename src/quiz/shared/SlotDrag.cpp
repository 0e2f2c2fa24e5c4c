#include "quiz/shared/SlotDrag.h"

#include "conventions/Pointer.h"

namespace raduga::quiz {

void SlotDrag::begin(Node& slot, DrawGroup* sg, Vec3& startPos, const PointerEvent& e) {
    // Caught again on its way back: the flight back would pull it out of the finger, the slot is
    // still lifted from the last drag, and home is still where that drag began (not the point in
    // mid-air where the finger caught it).
    const bool inFlight = flight_ && Tween::exists(flight_);
    if (flight_) Tween::cancel(flight_);
    flight_ = {};
    carrying_ = true;
    if (!inFlight) {
        startPos = slot.transform().position();
        if (sg) sg->drawOrder += kCarryLift;
    }
    slot.transform().setPosition(pointerToWorld(e));
}

void SlotDrag::follow(Node& slot, const PointerEvent& e) const {
    if (carrying_) slot.transform().setPosition(pointerToWorld(e));
}

void SlotDrag::end(Node& slot, DrawGroup* sg, Vec3 startPos) {
    if (!carrying_) return;
    carrying_ = false;
    // Lowered once it is back: lowered at once, a flower flying home from a vase of another colour
    // would pass behind that vase.
    Ref<DrawGroup> group(sg);
    flight_ = Tween::move(&slot, startPos, kFlyBack)
                  .curve(Ease::OutBack)
                  .then([group] {
                      if (DrawGroup* g = group.get()) g->drawOrder -= kCarryLift;
                  })
                  .id();
}

void SlotDrag::accept(DrawGroup* sg) {
    if (carrying_ && sg) sg->drawOrder -= kCarryLift;
    carrying_ = false;
}

}  // namespace raduga::quiz
