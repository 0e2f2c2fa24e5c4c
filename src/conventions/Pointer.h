#pragma once
// Pointer to world and the two ways a dragged object follows the pointer.
#include "platform/Api.h"

namespace raduga {

/// The event's screen point (depth 0) as a world point, through the camera that registered the
/// press (the main camera when the event carries none). z is 0; the caller sets depth itself.
Vec3 pointerToWorld(const PointerEvent& e);

/// Centre on pointer: the object sits on the pointer, at depth 0.
constexpr Vec3 centreOnPointer(Vec3 pointer) { return {pointer.x, pointer.y, 0}; }

/// Keep the grip, at the drag start: where the object is held, and its own depth.
constexpr Vec3 gripOffset(Vec3 object, Vec3 pointer) { return {object.x - pointer.x, object.y - pointer.y, object.z}; }

/// Keep the grip, at every drag event: the pointer plus the grip, at the grip's depth.
constexpr Vec3 keepGrip(Vec3 pointer, Vec3 offset) { return {pointer.x + offset.x, pointer.y + offset.y, offset.z}; }

}  // namespace raduga
