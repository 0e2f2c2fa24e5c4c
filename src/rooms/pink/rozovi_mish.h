#pragma once
// The mouse: a tap sends her off to `targetPos` in her cloak; she starts home half a second
// before her sound ends and takes the cloak off when she is back.
#include "platform/Api.h"

namespace raduga {

class rozovi_mish : public Script {
public:
    ObjRef plash;
    ObjRef targetPos;

    void start() override;
    void NajaliNaMish();
    void VernutMish();
    void VklyuchitMasku();
    static void reflect(TypeBuilder<rozovi_mish>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
    Vec2 startPos;
};

}  // namespace raduga
