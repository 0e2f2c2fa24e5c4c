#pragma once
// The flower: a tap makes it dance and sing; its clip says when it may be tapped again.
#include "platform/Api.h"

namespace raduga {

class zeleni_cvetok : public Script {
public:
    void start() override;
    void NajaliCvetok();
    void MojnoNajat();
    static void reflect(TypeBuilder<zeleni_cvetok>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
