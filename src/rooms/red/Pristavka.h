#pragma once
// A game console whose lit button comes on at the first tap and stays on for the visit.
#include "platform/Api.h"

namespace raduga {

class Pristavka : public Script {
public:
    ObjRef knopka;

    void NajaliNaKnopku();
    static void reflect(TypeBuilder<Pristavka>& t);

private:
    bool ujeNajali = false;
};

}  // namespace raduga
