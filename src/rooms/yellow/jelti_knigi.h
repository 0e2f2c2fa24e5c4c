#pragma once
// The books: a tap sends the spy out from behind them; his clip plays the tune and frees the books.
#include "platform/Api.h"

namespace raduga {

class jelti_knigi : public Script {
public:
    void start() override;
    void NajaliKnigi();
    void PlayShpion();
    void MojnoNajat();
    static void reflect(TypeBuilder<jelti_knigi>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
