#pragma once
// The parrot: a tap makes him dance and call twice; he ignores taps for the 6 s it takes.
#include "platform/Api.h"

namespace raduga {

class krasni_popugay : public Script {
public:
    void start() override;
    void NajaliPopgaya();
    Sequence ObrabotatNajatie();
    static void reflect(TypeBuilder<krasni_popugay>& t);

private:
    SoundPlayer* aus = nullptr;
    Animator* anim = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
