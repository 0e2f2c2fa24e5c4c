#pragma once
// The cat: purrs at a tap; in the dark its eyes glow and it takes no taps until the light is back.
#include "platform/Api.h"

namespace raduga {

class FiolKot : public Script {
public:
    void start() override;
    void NajaliKota();
    void GlazaOn();   ///< the light went off
    void GlazaOff();  ///< the light came on
    void MojnoNajat();
    bool busy() const { return ujeNajali; }
    static void reflect(TypeBuilder<FiolKot>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
