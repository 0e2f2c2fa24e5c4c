#pragma once
// The fridge: a tap opens the door and it hums until the next tap closes it.
#include "platform/Api.h"

namespace raduga {

class zeleni_xolodilnik : public Script {
public:
    const SoundClip* xotkrivaem = nullptr;
    const SoundClip* xzakrivaem = nullptr;
    const SoundClip* xrabotaet = nullptr;

    void start() override;
    void NajaliNaXolodilnik();
    Sequence OtkritXolodilnik();
    static void reflect(TypeBuilder<zeleni_xolodilnik>& t);

private:
    void playClip(const SoundClip* c, bool looping);
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool ujeNajali = false;
    bool otkrit = false;
};

}  // namespace raduga
