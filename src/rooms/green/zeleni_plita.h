#pragma once
// The stove: a tap on the oven turns its three knobs one after another and lights it (or puts it
// out); a tap on the pot starts the porridge cooking (or stops it).
#include "platform/Api.h"

namespace raduga {

class zeleni_plita : public Script {
public:
    ObjRef vik1, vik2, vik3;
    Ref<SpriteView> duxovka;
    Ref<Animator> kashaAnim;
    Ref<SoundPlayer> kashaAus;

    void start() override;
    void NajaliDuxovku();
    void NajaliNaKashu();
    Sequence VklyuchitDuxovku();
    static void reflect(TypeBuilder<zeleni_plita>& t);

private:
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
    int duxovkaVklyuchen = -1;
    bool kashaVklyuchena = false;
};

}  // namespace raduga
