// SVG headers: the size the art is drawn at.
#include "FuzzSupport.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runtime();
    const std::string root = fuzz::scratch().path() + "/svg-assets";
    fuzz::writeFile(root + "/art/f.svg", data, size);
    Assets assets(root);
    std::string err;
    if (const Sprite* s = assets.get<Sprite>("f", err))
        if (!(s->size.x > 0 && s->size.x <= 163.84f && s->size.y > 0 && s->size.y <= 163.84f)) __builtin_trap();
    return 0;
}
