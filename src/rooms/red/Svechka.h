#pragma once
// A candle that each tap lights or puts out: the flame, its shadow and the flicker switch together.
#include "platform/Api.h"

namespace raduga {

class Svechka : public Script {
public:
    Ref<SpriteView> ogon;
    Ref<SpriteView> ten;

    void wake() override;
    void NajaliSvechku();
    static void reflect(TypeBuilder<Svechka>& t);

private:
    Animator* anim = nullptr;
};

}  // namespace raduga
