#pragma once
// A toaster that pops its toast when tapped; taps wait until its clip says it is done.
#include "platform/Api.h"

namespace raduga {

class Toaster : public Script {
public:
    void start() override;
    void NajaliToaster();
    void ToasterOff();
    static void reflect(TypeBuilder<Toaster>& t);

private:
    bool ujeNajali = false;
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
