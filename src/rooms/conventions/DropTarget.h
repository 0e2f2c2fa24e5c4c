#pragma once
// Drop targets: an object of the same script class, marked etoTen, that accepts dragged pieces.
#include "platform/Api.h"

namespace raduga::rooms {

/// The piece a drop brings to this target, or nullptr when the target should ignore the drop:
/// the target is no target, nothing is dragged, the dragged object has no script of this class,
/// or that script is itself a target. Whether the piece fits is the room's own rule.
template <class T>
T* droppedPiece(const T& target, const PointerEvent& e) {
    if (!target.etoTen || !e.dragged) return nullptr;
    T* piece = e.dragged->get<T>();
    if (!piece || piece == &target || piece->etoTen) return nullptr;
    return piece;
}

}  // namespace raduga::rooms
