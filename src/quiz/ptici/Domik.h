#pragma once
// One birdhouse: takes the bird of its colour when it is dropped on it; its eyes then look out.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class PtichkaController;

class Domik : public Script, public DropHandler {
public:
    MyColors color = MyColors::NOCOLOR;
    bool droped = false;  ///< holds its bird: further drops are ignored
    // Scene-set.
    Ref<SpriteView> spriteRenderer;  ///< the house picture, tinted each deal
    Ref<PtichkaController> PC;
    Ref<SoundPlayer> informaciaAus;  ///< the scene's information voice, cut off by the first bird in
    ObjRef glaza;                    ///< the eyes in the entrance, where an accepted bird flies
    // Looked up on creation.
    Ref<SoundPlayer> aus;  ///< a bird going in

    void wake() override;
    void onDropHere(PointerEvent& e) override;

    /// A new deal: the house in this tint, empty, its eyes hidden.
    void SetColor(Color c);
    void PokazatGlaza();

    static void reflect(TypeBuilder<Domik>& t);
};

}  // namespace raduga
