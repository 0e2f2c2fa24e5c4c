#pragma once
// The lamp and its pull switch: a tap puts the whole room to sleep (the lit things go out, the
// night comes in, the blinds roll up, the gnome sleeps, the mouse comes out with popcorn) or wakes
// it again.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class cherni_gnom;
class cherni_mish;

class cherni_lampa : public Script, public TapHandler {
public:
    std::vector<ObjRef> massivOtklyuchit;
    ObjRef viklyuchatel;
    ObjRef son;
    ObjRef jalyuzi;
    const SoundClip* lampaOn = nullptr;
    const SoundClip* lampaOff = nullptr;
    Ref<Animator> gnomAnim;
    Ref<SoundPlayer> gnomAus;
    Ref<SoundPlayer> nachalaSna;
    Ref<cherni_mish> MishSPopkornom;
    Ref<cherni_gnom> cherniGnom;

    void start() override;
    void onTap(PointerEvent& e) override;
    Sequence NajaliNaViklyuchatel();
    static void reflect(TypeBuilder<cherni_lampa>& t);

private:
    void setAsleep(bool asleep);
    bool svetVklyuchen = true;
    SoundPlayer* aus = nullptr;
    float viklyuchatelY = 0;
    bool ujeNajali = false;
};

}  // namespace raduga
