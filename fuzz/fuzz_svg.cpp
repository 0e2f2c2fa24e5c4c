// SVG headers: the size the art is drawn at; and the regions, ground and flat box the player cuts
// a picture by.
#include <algorithm>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "player/SvgRegion.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runtime();
    const std::string root = fuzz::scratch().path() + "/svg-assets";
    fuzz::writeFile(root + "/art/f.svg", data, size);
    Assets assets(root);
    std::string err;
    // Written as a negated range so that a NaN size, which fails each comparison, traps too. A
    // refused sprite does not end the run: the region parser below still gets the raw bytes.
    if (const Sprite* s = assets.get<Sprite>("f", err))
        if (!(s->size.x > 0 && s->size.x <= 163.84f && s->size.y > 0 && s->size.y <= 163.84f)) __builtin_trap();
    const std::string text(reinterpret_cast<const char*>(data), size);
    SvgRegion region;
    if (!region.parse(text)) return 0;
    region.coveredOpaque(text);
    // One region is resized in turn, so each pass also tests that nothing stale carries over from
    // the size before.
    for (auto [w, h] : {std::pair{97, 61}, std::pair{2592, 1632}, std::pair{1, 4096}}) {
        region.size(w, h);
        if (region.fullW < 1 || region.fullH < 1) __builtin_trap();
        SvgRegion::Flat flat;
        if (region.flat(text, flat)) {
            // Starting at -1 makes a corner that rasterBox leaves unset trap below. An empty box
            // (x1 == x0) passes, as does one ending exactly at fullW.
            int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
            region.rasterBox(flat, x0, y0, x1, y1);
            if (x0 < 0 || y0 < 0 || x1 < x0 || y1 < y0 || x1 > region.fullW || y1 > region.fullH || flat.alpha > 255)
                __builtin_trap();
        }
        // The crop stays within the asked size: 1 by 4096 gives 1 by 16.
        if (region.crop(text, 0, 0, std::min(w, 16), std::min(h, 16)).find("<svg") == std::string::npos)
            __builtin_trap();
    }
    return 0;
}
