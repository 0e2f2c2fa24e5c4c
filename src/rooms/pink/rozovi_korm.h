#pragma once
// The fish-food box: dragged to the fish's feeding place it tips over and feeds the fish; let go,
// it slides home.
#include "platform/Api.h"

namespace raduga {

class rozovi_korm : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ObjRef korm;
    Ref<Animator> ribkaAnim;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
    void VklyuchitKorm();
    void OtklyuchitKorm();
    static void reflect(TypeBuilder<rozovi_korm>& t);

private:
    Vec3 startPos;
    AudioSource* aus = nullptr;
    TweenId homeward = 0;
};

}  // namespace raduga
