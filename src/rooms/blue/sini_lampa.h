#pragma once
// A lamp: each one switched off darkens the room by 0.2 of alpha, each one switched on lightens
// it again; at 0.6 the mouse comes down, below 0.1 it goes back up.
#include "platform/Api.h"

namespace raduga {

class sini_mish;

class sini_lampa : public Script {
public:
    Ref<SpriteView> temnotaSR;  ///< the darkness over the room, shared by every lamp
    ObjRef svetLampi;
    Ref<SoundPlayer> lampaOn;
    Ref<SoundPlayer> lampaOff;
    Ref<sini_mish> smish;

    void NajaliNaLampu();
    static void reflect(TypeBuilder<sini_lampa>& t);

    /// One step of the darkness, in single precision and unclamped, as every lamp adds it up.
    static float nextDarkness(float alpha, bool svetVklyucen) { return alpha + (svetVklyucen ? -0.2f : 0.2f); }

private:
    bool svetVklyucen = true;
};

}  // namespace raduga
