// Sound files as the desktop player's mixer decodes them (on SDL's silent audio driver): any bytes
// a clip's length was read from are decoded and played at the pitches the games use, or refused
// with a line naming the file, never a crash.
#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "player/Mixer.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool driver = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    Runtime& rt = fuzz::runtime();
    const std::string root = fuzz::scratch().path() + "/mixer-assets";
    fuzz::writeFile(root + "/audio/f.ogg", data, size);
    Assets assets(root);
    std::string err;
    const SoundClip* clip = assets.get<SoundClip>("f", err);
    if (!clip) return 0;  // a clip whose length cannot be read never reaches the mixer
    // A fresh mixer: it keeps what it decoded by the file's path.
    Mixer mixer;
    if (!driver || !mixer.ok()) std::abort();
    Node* speaker = rt.world().create("Speaker");
    SoundPlayer* plain = speaker->add<SoundPlayer>();
    plain->clip = clip;
    plain->loop = true;
    plain->play();
    SoundPlayer* high = speaker->add<SoundPlayer>();
    high->pitch = 1.35f;
    high->playOver(clip);
    for (int i = 0; i < 3; ++i) {
        rt.frame(0.05f);
        mixer.sync(rt);
    }
    mixer.stopAll();
    rt.world().destroyNow(speaker);
    return 0;
}
