#pragma once
// The snail: its eyes follow the piece in hand; the sixth figure put in place brings the mouse out.
#include "platform/Api.h"

namespace raduga {

class goluboy_ulitka : public Script {
public:
    float factor = 0.25f;
    float limit = 0.08f;
    ObjRef lZrachok;
    ObjRef pZrachok;
    ObjRef mish;  ///< hidden until the sixth figure; its sound starts as it is shown

    void start() override;
    void update() override;
    void NacahatSlejku(Node* target);
    void VernutGlaza();
    /// The eyes come home only if they follow `watched` (or nothing).
    void VernutGlazaOt(Node* watched);
    void MouseGone();  ///< the mouse has faded
    void PostaviliFiguru();
    static void reflect(TypeBuilder<goluboy_ulitka>& t);

private:
    bool sledim = false;
    ObjRef target;
    Vec3 lZrachokStartPos;
    Vec3 pZrachokStartPos;
    int postavili = 0;
};

}  // namespace raduga
