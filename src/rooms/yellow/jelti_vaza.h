#pragma once
// The vase: each tap shakes out the next seed; once every seed lies below it, it is still.
#include <vector>

#include "platform/Api.h"

namespace raduga {

class jelti_vaza : public Script {
public:
    std::vector<ObjRef> semechki;

    void start() override;
    void NajaliVazu();
    void PadaetSemechka();
    static void reflect(TypeBuilder<jelti_vaza>& t);

private:
    int seeds() const { return static_cast<int>(semechki.size()); }
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeNajali = false;
    int tekSemechka = 0;
};

}  // namespace raduga
