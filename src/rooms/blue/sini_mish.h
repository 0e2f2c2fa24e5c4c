#pragma once
// The mouse on the lamp: comes down on its thread when the room is dark enough, goes back up
// when it is light; each way takes as long as its sound.
#include "platform/Api.h"

namespace raduga {

class sini_mish : public Script {
public:
    float finY = 0;
    const SoundClip* mishVniz = nullptr;
    const SoundClip* mishVverx = nullptr;
    bool spustilsya = false;  ///< down, or on the way down

    void start() override;
    void SpustitMish();
    void PodnyatMish();
    static void reflect(TypeBuilder<sini_mish>& t);

private:
    void go(float toY, const SoundClip* clip);
    float startY = 0;
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
