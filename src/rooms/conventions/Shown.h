#pragma once
// Showing and hiding the objects a room script holds by reference; a reference that is gone is skipped.
#include "platform/Api.h"

namespace raduga::rooms {

inline void setShown(const ObjRef& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

inline bool isShown(const ObjRef& o) {
    const GameObject* g = o.get();
    return g && g->activeSelf();
}

}  // namespace raduga::rooms
