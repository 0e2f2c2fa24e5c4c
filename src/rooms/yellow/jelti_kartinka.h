#pragma once
// The car picture: a tap honks and flashes the headlights twice; taps during the honk are dropped.
#include "platform/Api.h"

namespace raduga {

class jelti_kartinka : public Script {
public:
    ObjRef fari;

    void start() override;
    void NajaliMashinu();
    Sequence Signalim();
    static void reflect(TypeBuilder<jelti_kartinka>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
