// Animation files (controllers and their clips).
#include "FuzzSupport.h"
#include "platform/anim/AnimController.h"
#include "platform/scene/Assets.h"

using namespace raduga;

// Each input overwrites the same f.json and is loaded by name through a new Assets, so no earlier
// instance is reused; load errors are ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runtime();  // the asset loaders
    const std::string root = fuzz::scratch().path() + "/anim-assets";
    fuzz::writeFile(root + "/anim/f.json", data, size);
    Assets assets(root);
    std::string err;
    assets.get<AnimController>("f", err);
    return 0;
}
