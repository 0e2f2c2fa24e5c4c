#pragma once
// A toy the child drags in front of the dog, who watches it; let go, it bounces home.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class rozovi_sobachka;

class rozovi_igrushka : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    Ref<rozovi_sobachka> sobachka;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<rozovi_igrushka>& t);

private:
    Vec3 startPos;
    SpriteView* sr = nullptr;
    raduga::SortingLift lift;
    TweenId homeward{};
};

}  // namespace raduga
