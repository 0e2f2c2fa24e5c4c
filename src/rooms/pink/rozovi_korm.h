#pragma once
// The fish-food box: dragged to the fish's feeding place it tips over and feeds the fish; let go,
// it slides home.
#include "platform/Api.h"

namespace raduga {

class rozovi_korm : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    ObjRef korm;
    Ref<Animator> ribkaAnim;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void onZoneEnter(BodyShape& other) override;
    void onZoneExit(BodyShape& other) override;
    void VklyuchitKorm();
    void OtklyuchitKorm();
    static void reflect(TypeBuilder<rozovi_korm>& t);

private:
    Vec3 startPos;
    SoundPlayer* aus = nullptr;
    TweenId homeward{};
};

}  // namespace raduga
