#pragma once
// The blender: a fruit let go into it is taken in, whizzed and turned into juice in the jug; one
// fruit at a time.
#include "platform/Api.h"

namespace raduga {

class Blender : public Script {
public:
    ObjRef sok;

    void start() override;
    void onZoneStay(BodyShape& other) override;
    void StopBlender();
    static void reflect(TypeBuilder<Blender>& t);

private:
    Animator* anim = nullptr;
    SoundPlayer* aus = nullptr;
    bool ujeBilSok = false;
    Vec3 fructPos;
};

}  // namespace raduga
