#pragma once
// The window with the frog: its clip lets the frog tease and shows her only inside or outside the
// window's mask, so she can be seen behind the glass and then jump out in front of it.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class zeleni_okno : public Script {
public:
    std::vector<Ref<SpriteView>> lyagushka;

    void start() override;
    void PlayDraznilku();
    /// maskRule: 0 none, 1 visible inside the mask, 2 visible outside it; others are ignored.
    void EnableMask(int maskRule);
    static void reflect(TypeBuilder<zeleni_okno>& t);

private:
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
