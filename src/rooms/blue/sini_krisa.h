#pragma once
// The rat: a tap plays her clip and her squeak; the clip opens the gate again at its end.
#include "platform/Api.h"

namespace raduga {

class sini_krisa : public Script {
public:
    void start() override;
    void NajaliKrisu();
    void MojnoNajat();
    static void reflect(TypeBuilder<sini_krisa>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
