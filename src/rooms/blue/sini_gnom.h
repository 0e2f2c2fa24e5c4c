#pragma once
// The blue gnome: a tap plays his clip, which speaks in step with the picture and opens the gate.
#include "platform/Api.h"

namespace raduga {

class sini_gnom : public Script {
public:
    void start() override;
    void NajaliGnoma();
    void PlayZvuk();
    void MojnoNajat();
    static void reflect(TypeBuilder<sini_gnom>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
