#pragma once
// The bird: a tap sends it flying round the room for 3.5 s while a pair of eyes follows it.
// Its flight clip plays only while its animation controller is on.
#include "platform/Api.h"

namespace raduga {

class beli_ptichka : public Script {
public:
    float factor = 0.25f;
    float limit = 0.08f;
    ObjRef lZrachok, pZrachok;

    void start() override;
    void update() override;
    void NajaliPtichku();
    Sequence LetiPtichka();
    static void reflect(TypeBuilder<beli_ptichka>& t);

private:
    bool ujeNajali = false;
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    Vec3 lZrachokStartPos, pZrachokStartPos;
};

}  // namespace raduga
