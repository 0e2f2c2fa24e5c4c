// Sound files as the runtime loads them: any bytes under a clip's name give a clip with a length
// or an error naming it, never a crash.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Assets.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runtime();
    const std::string root = fuzz::scratch().path() + "/ogg-assets";
    fuzz::writeFile(root + "/audio/f.ogg", data, size);
    Assets assets(root);
    std::string err;
    const SoundClip* c = assets.get<SoundClip>("f", err);
    if (c ? !(std::isfinite(c->length) && c->length > 0) : err.find("f") == std::string::npos) __builtin_trap();
    return 0;
}
