#pragma once
// The recipe book: a tap opens it and brings the recipe up full size; the close button puts it away.
#include "platform/Api.h"

namespace raduga {

class Krasni_Recepti : public Script {
public:
    const Sprite* otkritayaKniga = nullptr;
    ObjRef Recept;
    ObjRef homeButton;
    ObjRef obnovitButton;
    ObjRef zakritRecept;

    void start() override;
    void NajaliNarecept();
    void PokazatKnopkuZakrit();
    void ZakritRecept();
    static void reflect(TypeBuilder<Krasni_Recepti>& t);

private:
    bool ujeNajali = false;
    SpriteView* sr = nullptr;
    const Sprite* kniga = nullptr;
};

}  // namespace raduga
