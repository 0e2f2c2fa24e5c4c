#pragma once
// The white gnome's hand: a tap makes him scratch his head, with a scratching sound in the middle.
#include "platform/Api.h"

namespace raduga {

class beli_gnom_ruka : public Script {
public:
    void start() override;
    void NajaliNaGnoma();
    Sequence ChesatGolovu();
    static void reflect(TypeBuilder<beli_gnom_ruka>& t);

private:
    bool ujeNajali = false;
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
