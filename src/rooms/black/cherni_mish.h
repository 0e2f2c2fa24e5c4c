#pragma once
// The mouse with popcorn: when the room goes to sleep she comes out, says "wow", walks to her seat
// and munches popcorn; when the light comes on she is gone at once.
#include "platform/Api.h"

namespace raduga {

class cherni_mish : public Script {
public:
    ObjRef telo;
    Vec3 finPos;
    ObjRef popkorn;
    const SoundClip* popkornClip = nullptr;
    const SoundClip* wowClip = nullptr;

    void start() override;
    void NachatSon();
    void ZakonchitSon();
    static void reflect(TypeBuilder<cherni_mish>& t);

private:
    Sequence sleepScene();
    Vec3 startPos;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
