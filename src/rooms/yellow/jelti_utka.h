#pragma once
// The squeaky duck: a tap squeezes her and she springs back; taps while she squeezes are dropped.
#include "platform/Api.h"

namespace raduga {

class jelti_utka : public Script {
public:
    void start() override;
    void NajaliUtku();
    void MojnoNajat();
    static void reflect(TypeBuilder<jelti_utka>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
