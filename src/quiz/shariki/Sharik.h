#pragma once
// One balloon: reports its taps to the controller and plays its own pop-in and shake.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class SharikiController;

class Sharik : public Script, public TapHandler {
public:
    // Dealt by the controller.
    MyColors color = MyColors::Beli;
    Color sharColor{1, 1, 1, 1};
    // Scene-set.
    Ref<SharikiController> sc;
    // Own components, looked up on creation.
    Ref<SpriteView> sr;
    Ref<Animator> anim;
    Ref<SoundPlayer> aus;  ///< holds the pop-in sound

    void wake() override;
    void onTap(PointerEvent& e) override;

    void InitSharik(MyColors mc, Color c, const Sprite* s);
    void PlayError();
    void PlayPop(float delay);

    static void reflect(TypeBuilder<Sharik>& t);
};

}  // namespace raduga
