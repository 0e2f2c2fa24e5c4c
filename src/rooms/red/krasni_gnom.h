#pragma once
// The red gnome at tea: a tap pours his tea; the tea clip plays the sip in step with the picture.
#include "platform/Api.h"

namespace raduga {

class krasni_gnom : public Script {
public:
    void start() override;
    void NajaliGnoma();
    void PlayChay();
    static void reflect(TypeBuilder<krasni_gnom>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
};

}  // namespace raduga
