#pragma once
// The mouse behind the masked edge: a tap brings it out 0.7 to the left, whole, for as long as
// its sound, and then it goes back where it stood and hides behind the edge again.
#include "platform/Api.h"

namespace raduga {

class fiol_mish : public Script {
public:
    void start() override;
    void NajaliNaMish();
    void VernutMish();
    void VklyuchitMasku();
    static void reflect(TypeBuilder<fiol_mish>& t);

private:
    bool ujeNajali = false;
    SoundPlayer* aus = nullptr;
    SpriteView* sr = nullptr;
    float startX = 0;
};

}  // namespace raduga
