#pragma once
// The window: a tap hides `okno` while the window's sound plays, then shows it again.
#include "platform/Api.h"

namespace raduga {

class Krasni_Okno : public Script {
public:
    ObjRef okno;

    void wake() override;
    void NajaliNaOkno();
    void Zakrit();
    static void reflect(TypeBuilder<Krasni_Okno>& t);

private:
    SoundPlayer* aus = nullptr;
    bool otkrit = false;
};

}  // namespace raduga
