#pragma once
// The salt shaker: held, it turns over and salts; let go, it stops at once and flies home.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class zeleni_solonka : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ObjRef sol;
    Vec3 offset;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void VklyuchitSol();
    void VernutSortOrder();
    static void reflect(TypeBuilder<zeleni_solonka>& t);

private:
    Vec3 startPos;
    SpriteRenderer* sr = nullptr;
    AudioSource* aus = nullptr;
    rooms::SortingLift lift;
};

}  // namespace raduga
