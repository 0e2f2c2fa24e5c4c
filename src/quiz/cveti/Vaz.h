#pragma once
// One vase slot: takes the flower of its colour when it is dropped on it.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class CvetokController;

class Vaz : public Script, public IDropHandler {
public:
    MyColors color = MyColors::NOCOLOR;
    bool droped = false;  ///< holds its flower: further drops are ignored
    // Scene-set.
    Ref<CvetokController> CC;
    Ref<AudioSource> informaciaAus;  ///< the scene's information voice, cut off by the first flower in
    // Looked up on creation.
    Ref<AudioSource> aus;  ///< a flower going in

    void awake() override;
    void onDrop(PointerEvent& e) override;

    static void reflect(TypeBuilder<Vaz>& t);
};

}  // namespace raduga
