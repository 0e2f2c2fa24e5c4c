#pragma once
// The brown gnome: taps make him rock and scratch his head in turn; he counts the toys tidied away
// and applauds the eleventh.
#include "platform/Api.h"

namespace raduga {

class korich_gnom : public Script {
public:
    const SoundClip* aplodismenti = nullptr;

    void start() override;
    void NajaliGnomika();
    void MojnoNajat();
    void PostaviliIgrushku();
    static void reflect(TypeBuilder<korich_gnom>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
    bool cheshet = false;
    int kolichestvoIgrushek = 0;
};

}  // namespace raduga
