#pragma once
// The glass of juice: carried to the gnome's mouth he drinks through the straw, stopping whenever
// it leaves his mouth; an empty glass refills 3 s after it is back in its place.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class SokPyet : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<BoxCollider2D> trubochka;
    Ref<Animator> gnomAnim;
    Ref<SpriteRenderer> lrukaSR, prukaSR;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
    void VernutSortingOrder();
    void VipiliVesSok();
    void PopolnitSok();
    static void reflect(TypeBuilder<SokPyet>& t);

private:
    void carried(bool on);
    void hands(int delta);
    Vec3 startPos;
    Vec3 offset;
    BoxCollider2D* bc2d = nullptr;
    Animator* anim = nullptr;
    AudioSource* aus = nullptr;
    bool vipiliVes = false;
    bool nachaliPit = false;
    rooms::SortingLift lift;
};

}  // namespace raduga
