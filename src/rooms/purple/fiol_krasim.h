#pragma once
// The colouring pictures, one script for all: each tap colours the next part in. The landscape
// (sun, tree, house) fades out again 5 s after its house; the notebook (boy, T-shirt) and the
// cat's picture stay coloured for the visit.
#include "platform/Api.h"

namespace raduga {

class fiol_krasim : public Script {
public:
    ObjRef solnce, derevo, domik;  ///< the landscape
    ObjRef malchik, mayka;         ///< the notebook
    ObjRef kraskaKota;             ///< the cat's picture

    void start() override;
    void NajaliKartinku();
    void NajaliBloknot();
    void NajaliKota();
    void ViklyuchitSolnce();
    static void reflect(TypeBuilder<fiol_krasim>& t);

private:
    void paint(const ObjRef& part, bool& vklyuchen);
    bool solnceVklyuchen = false, derevoVklyuchen = false, domikVklyuchen = false;
    bool malchikVklyuchen = false, maykaVklyuchen = false;
    bool kraskaKotaVklyuchen = false;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
