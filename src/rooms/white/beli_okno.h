#pragma once
// The window: a tap opens it on the snowy day outside; four seconds later it closes again.
#include "platform/Api.h"

namespace raduga {

class beli_okno : public Script {
public:
    void start() override;
    void NajaliNaOkno();
    Sequence OtkritOkno();
    static void reflect(TypeBuilder<beli_okno>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
    Animator* anim = nullptr;
};

}  // namespace raduga
