#pragma once
// The palette: a tap plays its clip, which pops and puffs its paints and opens the gate at its end.
#include "platform/Api.h"

namespace raduga {

class fioletovi_palitra : public Script {
public:
    const SoundClip* pop = nullptr;
    const SoundClip* foo = nullptr;

    void start() override;
    void NajaliPalitru();
    void MojnoNajat();
    void PlayPop();
    void PlayFoo();
    static void reflect(TypeBuilder<fioletovi_palitra>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
