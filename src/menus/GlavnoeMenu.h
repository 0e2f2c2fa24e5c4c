#pragma once
// The main menu: its opening (titles, the falling word, the hamster, the buttons sliding in) and
// its back key, which leaves the game at once.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class GlavnoeMenu : public Script {
public:
    bool m_perviZapusk = true;  ///< full opening; clear: only the hamster and the other buttons move
    Ref<PhysicsBody> veseloRB;  ///< the title word that falls when the opening lets it go
    ObjRef title1;              ///< first title word
    ObjRef title2;              ///< second title word
    ObjRef xomyak;
    ObjRef Knopki;
    ObjRef glavnayaKnopka;
    ObjRef knopkaMenuIgr;
    ObjRef knopkaRaskraski;
    std::vector<ObjRef> drugieKnopki;
    std::vector<float> posYdrugieknopki;

    void start() override;
    void update() override;
    Sequence StartGame();
    /// Opens this scene's rate window, gate required, without asking the prompt policy.
    void PokazatOcenit();

    float xomyakFinPos() const { return hamsterEndX_; }
    static void reflect(TypeBuilder<GlavnoeMenu>& t);

private:
    Vec3 title1Pos_, title2Pos_;
    SoundPlayer* aus_ = nullptr;
    float hamsterEndX_ = 0;
};

}  // namespace raduga
