#pragma once
// The teapot: carried by where it is held, and flown home when let go.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class Zeleni_chaynik : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<Zeleni_chaynik>& t);

private:
    Vec3 offset;
    Vec3 startPos;
    SpriteRenderer* sr = nullptr;
    rooms::SortingLift lift;
};

}  // namespace raduga
