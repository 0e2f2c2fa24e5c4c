#pragma once
// The purple gnome: taps alternate his two dances; the clips say when he giggles.
#include "platform/Api.h"

namespace raduga {

class fioletovi_gnom : public Script {
public:
    void start() override;
    void NajaliGnom();
    void PlayCheshet();
    static void reflect(TypeBuilder<fioletovi_gnom>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool cheshet = false;  ///< the next tap plays the second dance
};

}  // namespace raduga
