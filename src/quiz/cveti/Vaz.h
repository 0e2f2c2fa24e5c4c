#pragma once
// One vase slot: takes the flower of its colour when it is dropped on it.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class CvetokController;

class Vaz : public Script, public DropHandler {
public:
    MyColors color = MyColors::NOCOLOR;
    bool droped = false;  ///< holds its flower: further drops are ignored
    // Scene-set.
    Ref<CvetokController> CC;
    Ref<SoundPlayer> informaciaAus;  ///< the scene's information voice, cut off by the first flower in
    // Looked up on creation.
    Ref<SoundPlayer> aus;  ///< a flower going in

    void wake() override;
    void onDropHere(PointerEvent& e) override;

    static void reflect(TypeBuilder<Vaz>& t);
};

}  // namespace raduga
