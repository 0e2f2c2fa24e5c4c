#pragma once
// The grey gnome plays the violin or the saxophone, whichever is tapped, and the hamster acts
// along; while either tune plays, both instruments wait.
#include "platform/Api.h"

namespace raduga {

class Seri_gnomik : public Script {
public:
    ObjRef saksofon;  ///< carries the saxophone's tune
    ObjRef skripka;   ///< carries the violin's tune
    Ref<Animator> xomyakAnim;
    Ref<Animator> gnomikAnim;

    void NajaliNaSkripku();
    void NajaliNaSaksofon();
    void OtklyuchitSkripku();
    void OtklyuchitSaksofon();
    static void reflect(TypeBuilder<Seri_gnomik>& t);

    struct Tune;  ///< what one instrument fires and how its tune ends

private:
    void igrat(const ObjRef& instrument, const Tune& tune);
    void stopTune(const Tune& tune);
    void fire(const Ref<Animator>& a, const char* trigger) const;
    bool ujeNajali = false;
};

}  // namespace raduga
