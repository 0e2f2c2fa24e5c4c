#pragma once
// The spoon: dipped in the porridge it comes up full, and feeds the bird and the gnome; it comes
// home empty.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class Zeleni_lojka : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    ObjRef m_eda;
    Ref<BodyShape> col2d;
    Ref<Animator> gnomAnim;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<Zeleni_lojka>& t);

private:
    bool full() const;
    Vec3 startPos;
    SpriteView* sr = nullptr;
    raduga::SortingLift lift;
};

}  // namespace raduga
