#pragma once
// The cupboard: its door clip calls these to creak open, shut and munch in step with the picture.
#include "platform/Api.h"

namespace raduga {

class krasni_shkaf : public Script {
public:
    const SoundClip* doorOpenClip = nullptr;
    const SoundClip* doorCloseClip = nullptr;
    const SoundClip* chavkanieClip = nullptr;

    void start() override;
    void PlayOpenClip();
    void PlayCloseClip();
    void PlayChavkanieClip();
    static void reflect(TypeBuilder<krasni_shkaf>& t);

private:
    void playClip(const SoundClip* c);
    SoundPlayer* aus = nullptr;
};

}  // namespace raduga
