#pragma once
// The watering can: held by where it is picked up, it tips and pours; let go, it flies home dry.
// Its spout is a child named "sliv" whose trigger collider the pots know the water by.
#include "platform/Api.h"
#include "rooms/conventions/SortingLift.h"

namespace raduga {

class leyka : public Script, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<ParticleSystem> ps;
    Vec3 offset;

    void start() override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void VernutSortOrder();
    static void reflect(TypeBuilder<leyka>& t);

private:
    Vec3 startPos;
    AudioSource* aus = nullptr;
    SpriteRenderer* sr = nullptr;
    rooms::SortingLift lift;
};

}  // namespace raduga
