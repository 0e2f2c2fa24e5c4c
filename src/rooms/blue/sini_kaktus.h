#pragma once
// The cactus leans left, then right, then left on successive taps, but keeps still while the
// mouse is down.
#include "platform/Api.h"

namespace raduga {

class sini_mish;

class sini_kaktus : public Script {
public:
    Ref<sini_mish> mishNaLampe;

    void start() override;
    void NajaliNaKaktus();
    void MojnoNajat();
    static void reflect(TypeBuilder<sini_kaktus>& t);

private:
    bool ujeNajali = false;
    bool sleva = false;
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
};

}  // namespace raduga
