#pragma once
// The palette: a tap plays its clip, which pops and puffs its paints and opens the gate at its end.
#include "platform/Api.h"

namespace raduga {

class fioletovi_palitra : public Script {
public:
    const AudioClip* pop = nullptr;
    const AudioClip* foo = nullptr;

    void start() override;
    void NajaliPalitru();
    void MojnoNajat();
    void PlayPop();
    void PlayFoo();
    static void reflect(TypeBuilder<fioletovi_palitra>& t);

private:
    Animator* anim = nullptr;
    AudioSource* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
