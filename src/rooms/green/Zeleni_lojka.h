#pragma once
// The spoon: dipped in the porridge it comes up full, and feeds the bird and the gnome; it comes
// home empty.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class Zeleni_lojka : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ObjRef m_eda;
    Ref<Collider2D> col2d;
    Ref<Animator> gnomAnim;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<Zeleni_lojka>& t);

private:
    bool full() const;
    Vec3 startPos;
    SpriteRenderer* sr = nullptr;
    rooms::SortingLift lift;
};

}  // namespace raduga
