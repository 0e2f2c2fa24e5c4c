#pragma once
// The waste basket: a tap makes the rubbish vanish; it is back five seconds later.
#include "platform/Api.h"

namespace raduga {

class beli_korzina : public Script {
public:
    ObjRef musor;

    void start() override;
    void NajaliNaKarzinu();
    void MojnoNajat();
    static void reflect(TypeBuilder<beli_korzina>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
