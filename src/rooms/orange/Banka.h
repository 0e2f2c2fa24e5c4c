#pragma once
// A jar on the shelf. Bound to NajaliNaBanku it swaps places with its neighbour, passing over it;
// bound to BankaUOranjevo it stands aside and back, and the mouse rolls along each time.
#include "platform/Api.h"

namespace raduga {

class Banka : public Script {
public:
    ObjRef sosedBanka;
    ObjRef sosedBanka2;
    ObjRef mish;
    bool ujeNajali = false;

    void start() override;
    void NajaliNaBanku();
    void BankaUOranjevo();
    Sequence PeremeshatBanki();
    void MojnoNajat();
    static void reflect(TypeBuilder<Banka>& t);

private:
    float startX = 0;
    SoundPlayer* aus = nullptr;
    bool mojnoNajat = true;
};

}  // namespace raduga
