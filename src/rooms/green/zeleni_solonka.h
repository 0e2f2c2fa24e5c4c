#pragma once
// The salt shaker: held, it turns over and salts; let go, it stops at once and flies home.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class zeleni_solonka : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    ObjRef sol;
    Vec3 offset;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void VklyuchitSol();
    void VernutSortOrder();
    static void reflect(TypeBuilder<zeleni_solonka>& t);

private:
    Vec3 startPos;
    SpriteView* sr = nullptr;
    SoundPlayer* aus = nullptr;
    raduga::SortingLift lift;
};

}  // namespace raduga
