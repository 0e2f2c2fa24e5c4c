#pragma once
// The teapot: carried by where it is held, and flown home when let go.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class Zeleni_chaynik : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    bool vRuke = false;  ///< in the child's hand: only then does it pour over the cup

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<Zeleni_chaynik>& t);

private:
    Vec3 offset;
    Vec3 startPos;
    SpriteView* sr = nullptr;
    raduga::SortingLift lift;
};

}  // namespace raduga
