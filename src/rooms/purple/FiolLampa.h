#pragma once
// The lamp: every click switches the room between light and dark. In the dark the shadows go,
// the darkness lies over the room, the lamp dims and the cat's eyes light up.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class FiolKot;

class FiolLampa : public Script, public TapHandler {
public:
    Color temnayaLampa{0.45f, 0.4f, 0.55f, 1};  ///< the lamp's tint while the light is off
    const SoundClip* lampaOn = nullptr;
    const SoundClip* lampaOff = nullptr;
    std::vector<ObjRef> massivTeney;  ///< shown while the light is on
    ObjRef temnota;                   ///< shown while the light is off
    Ref<FiolKot> kotScript;

    void start() override;
    void onTap(PointerEvent& e) override;
    bool lightOnNow() const { return svetVklyuchen; }
    static void reflect(TypeBuilder<FiolLampa>& t);

private:
    bool svetVklyuchen = true;
    SpriteView* sr = nullptr;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
