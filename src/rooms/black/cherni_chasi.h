#pragma once
// The cuckoo clock: a tap sets it ticking at once and the cuckoo calling two seconds later; the
// clock's own clip says when it may be tapped again.
#include "platform/Api.h"

namespace raduga {

class cherni_chasi : public Script {
public:
    Ref<SoundPlayer> chasi;
    Ref<SoundPlayer> kukushka;

    void start() override;
    void NajaliNaChasi();
    void MojnoNajat();
    static void reflect(TypeBuilder<cherni_chasi>& t);

private:
    Animator* anim = nullptr;
    bool ujeNajali = false;
};

}  // namespace raduga
