#pragma once
// The mouse in its burrow: a tap brings it out while its sound plays, and it hides again at the end.
#include "platform/Api.h"

namespace raduga {

class seri_mish : public Script {
public:
    ObjRef mish;

    void start() override;
    void NajaliNaNorku();
    void VernutMish();
    void MojbnoNajat();
    static void reflect(TypeBuilder<seri_mish>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
