#pragma once
// The rate-the-game window: rate, later, or close (which means no), and the policy that decides
// whether it may be offered after a finished game. Rating goes through the parental gate to the
// game's store page.
//
// How to put it in a scene that offers rating (with a parental gate beside it):
//   {"template": "OkoshkoOcenit", "name": "OkoshkoOcenit"},
//   {"template": "ParentControl", "name": "ParentControl"}
//   assets/templates/OkoshkoOcenit.json: an interface canvas (drawOrder 500, under the gate's)
//   with the window script and its pop sound; "/Fon" dims the screen, "/Okno" (scale 0 while
//   hidden) holds the rate, later and close buttons.
// A game that offers the window after its finale calls OkoshkoOcenit::PokazatOkoshkoOcenit().

#include "frame/SingletonRef.h"
#include "platform/Api.h"

namespace raduga {

class OkoshkoOcenit : public Script {
public:
    // Scene-set.
    ObjRef fon;
    ObjRef okno;  ///< scale (0, 0, 0) while hidden
    const SoundClip* popClip = nullptr;

    // State.
    Ref<SoundPlayer> aus;
    bool bezControla = false;  ///< rate without the parental gate
    ObjRef m_targetObject;     ///< told "NajaliOcenit" when the store page is opened

    /// The window of the current scene, or nullptr when the scene holds none.
    static OkoshkoOcenit* instance() { return instance_.get(); }

    /// The prompt policy run after a finished game: offers this scene's window unless the parent
    /// already rated or declined, or asked for later less than two days ago.
    static void PokazatOkoshkoOcenit();

    void wake() override;
    void start() override;
    void onRemoved() override;

    void Pokazat(bool pBezControla, Node* targetObject);
    void PokazatOkno(bool pBezControla);
    void NajaliZakrit();
    void NajaliPozje();
    void NajaliOcenit();
    void ProshliControl();
    void ZakritOkno();
    void PlayPop();

    static void reflect(TypeBuilder<OkoshkoOcenit>& t);

private:
    void zakrit();
    static inline SingletonRef<OkoshkoOcenit> instance_;
};

}  // namespace raduga
