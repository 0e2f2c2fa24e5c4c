#pragma once
// One birdhouse: takes the bird of its colour when it is dropped on it; its eyes then look out.
#include "frame/MyColors.h"
#include "platform/Api.h"

namespace raduga {

class PtichkaController;

class Domik : public Script, public IDropHandler {
public:
    MyColors color = MyColors::NOCOLOR;
    bool droped = false;  ///< holds its bird: further drops are ignored
    // Scene-set.
    Ref<SpriteRenderer> spriteRenderer;  ///< the house picture, tinted each deal
    Ref<PtichkaController> PC;
    Ref<AudioSource> informaciaAus;  ///< the scene's information voice, cut off by the first bird in
    ObjRef glaza;                    ///< the eyes in the entrance, where an accepted bird flies
    // Looked up on creation.
    Ref<AudioSource> aus;  ///< a bird going in

    void awake() override;
    void onDrop(PointerEvent& e) override;

    /// A new deal: the house in this tint, empty, its eyes hidden.
    void SetColor(Color c);
    void PokazatGlaza();

    static void reflect(TypeBuilder<Domik>& t);
};

}  // namespace raduga
