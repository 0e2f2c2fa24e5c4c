#pragma once
// The watering can: held by where it is picked up, it tips and pours; let go, it flies home dry.
// Its spout is a child named "sliv" whose trigger collider the pots know the water by.
#include "conventions/SortingLift.h"
#include "platform/Api.h"

namespace raduga {

class leyka : public Script, public DragStartHandler, public DragHandler, public DragEndHandler {
public:
    Ref<Sparks> ps;
    Vec3 offset;

    void start() override;
    void onDragStart(PointerEvent& e) override;
    void onDragMove(PointerEvent& e) override;
    void onDragEnd(PointerEvent& e) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<leyka>& t);

private:
    Vec3 startPos;
    SoundPlayer* aus = nullptr;
    SpriteView* sr = nullptr;
    raduga::SortingLift lift;
};

}  // namespace raduga
