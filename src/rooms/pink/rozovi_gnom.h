#pragma once
// The pink gnome: a tap makes him dance and sing; he takes no new tap for 2 s.
#include "platform/Api.h"

namespace raduga {

class rozovi_gnom : public Script {
public:
    void start() override;
    void NajaliGnoma();
    Sequence ObrabotatNajatie();
    static void reflect(TypeBuilder<rozovi_gnom>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
