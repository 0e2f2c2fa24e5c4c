#pragma once
// The mouse hole: a tap sends the mouse or the hamster (they take turns) on a walk across the
// floor; while the mouse walks, eyes shine in the hole, and while the hamster walks the watching
// pupils follow him.
#include "platform/Api.h"

namespace raduga {

class beli_dirka : public Script {
public:
    float factor = 0.25f;
    float limit = 0.08f;
    ObjRef mish;
    ObjRef xomyak;
    ObjRef finishPos;
    ObjRef xomyakfinishPos;
    ObjRef lGlaz, pGlaz;
    ObjRef lZrachok, pZrachok;

    void start() override;
    void update() override;
    void NajaliNaDirku();
    Sequence NachatDvijenie();
    void PostavitNaMesto();
    static void reflect(TypeBuilder<beli_dirka>& t);

private:
    Node* animal() const { return (ocheredXomyaka ? xomyak : mish).get(); }
    Vec3 startPos;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
    bool ocheredXomyaka = false;
    bool sledimZaObektom = false;
    Vec3 lZrachokStartPos, pZrachokStartPos;
};

}  // namespace raduga
