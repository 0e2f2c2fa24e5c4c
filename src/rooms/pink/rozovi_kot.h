#pragma once
// The cat: a tap makes her stretch at once and purr a second later; no new tap for 4 s.
#include "platform/Api.h"

namespace raduga {

class rozovi_kot : public Script {
public:
    void start() override;
    void NajaliKota();
    Sequence ObrabotatNajatie();
    static void reflect(TypeBuilder<rozovi_kot>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
