#pragma once
// The builder hamster: a tap puts his helmet on (and he speaks a moment later); a placed tool
// makes him jump at once, tap gate or not.
#include "platform/Api.h"

namespace raduga {

class goluboy_xomyak : public Script {
public:
    void start() override;
    void NajaliXomyaka();
    void MojnoNajat();
    void Prijok();
    static void reflect(TypeBuilder<goluboy_xomyak>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
