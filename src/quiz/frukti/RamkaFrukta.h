#pragma once
// One picture frame of the fruit and objects games: holds the dealt picture and hands its taps to
// the game that owns it.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class FruktiController;
class PredmetiController;

class RamkaFrukta : public Script, public TapHandler {
public:
    // Dealt by the controller.
    MyColors myColor = MyColors::NOCOLOR;
    // Scene-set.
    ObjRef kartinka;  ///< the picture inside the frame; its scale shows, hides and bounces it
    Ref<FruktiController> fc;
    Ref<PredmetiController> pc;
    bool igraPredmeti = false;  ///< true in the objects game: taps go to `pc`
    // Looked up on creation.
    Ref<SpriteView> kartinkaSR;
    Ref<SpriteView> ramkaSR;
    Ref<SoundPlayer> aus;  ///< the pop-in sound

    void wake() override;
    void onTap(PointerEvent& e) override;

    void PlayPop(float delay);
    /// Deals a picture of that colour into the frame.
    void put(MyColors cvet, const Sprite* s);

    static void reflect(TypeBuilder<RamkaFrukta>& t);
};

}  // namespace raduga
