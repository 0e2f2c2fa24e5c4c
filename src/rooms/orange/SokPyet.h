#pragma once
// The glass of juice: carried to the gnome's mouth he drinks through the straw, stopping whenever
// it leaves his mouth; an empty glass refills 3 s after it is back in its place.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class SokPyet : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    Ref<BoxShape> trubochka;
    Ref<Animator> gnomAnim;
    Ref<SpriteView> lrukaSR, prukaSR;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    void VernutSortingOrder();
    void VipiliVesSok();
    void PopolnitSok();
    static void reflect(TypeBuilder<SokPyet>& t);

private:
    void carried(bool on);
    void hands(int delta);
    Vec3 startPos;
    Vec3 offset;
    BoxShape* bc2d = nullptr;
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool vipiliVes = false;
    bool nachaliPit = false;
    raduga::SortingLift lift;
};

}  // namespace raduga
