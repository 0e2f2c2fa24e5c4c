#pragma once
// The stove: a tap lights it or puts it out; two seconds after it is lit the kettle on it steams.
#include "platform/Api.h"

namespace raduga {

class seri_pechka : public Script {
public:
    ObjRef ogonPechki;
    ObjRef dimChaynika;
    Ref<Animator> animChaynika;  ///< animates only while enabled

    void NajaliNaPechku();
    void VklyuchitChaynik();
    void OtklyuchitChaynik();
    static void reflect(TypeBuilder<seri_pechka>& t);

private:
    bool vklyuchen = false;
};

}  // namespace raduga
