#pragma once
// Showing and hiding the objects a room script holds by reference; a reference that is gone is skipped.
#include "platform/Api.h"

namespace raduga::rooms {

inline void setShown(const ObjRef& o, bool on) {
    if (Node* g = o.get()) g->setLive(on);
}

inline bool isShown(const ObjRef& o) {
    const Node* g = o.get();
    return g && g->liveSelf();
}

}  // namespace raduga::rooms
