#pragma once
// The black gnome: a tap makes him yawn, unless he is asleep (the lamp puts him to sleep).
#include "platform/Api.h"

namespace raduga {

class cherni_gnom : public Script {
public:
    bool idetSon = false;

    void start() override;
    void NajaliGnoma();
    void MojnoNajat();
    static void reflect(TypeBuilder<cherni_gnom>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
