// Picture bytes as a download brings them: the check before an icon is saved, the icon made
// smaller to the side it is kept at, then the saved file loaded as the main menu and the more-games
// page load it. Whatever the check passes must load, and whatever decodes must be a PNG of the
// allowed size with all its pixels.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/Api.h"
#include "platform/render/Sprite.h"
#include "platform/services/Picture.h"

using namespace raduga;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runtime();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto p = decodePng(bytes);
    if (p && (!looksLikePng(bytes) || p->width < 1 || p->height < 1 || p->width > kMaxPictureSide ||
              p->height > kMaxPictureSide ||
              p->rgba.size() != static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height) * 4))
        __builtin_trap();
    if (DataFiles::isPicture(bytes) != p.has_value()) __builtin_trap();
    // Made smaller for the side an icon is kept at: a PNG the decoder takes again, within the side.
    const auto fitted = fitPng(bytes, 48);
    if (fitted.has_value() != p.has_value()) __builtin_trap();
    if (fitted) {
        const auto q = decodePng(*fitted);
        if (!q || q->width > 48 || q->height > 48 || (p->width <= 48 && p->height <= 48 && *fitted != bytes))
            __builtin_trap();
    }
    if (!p) return 0;
    if (!DataFiles::write("MoreAppIcon_0.png", bytes)) return 0;
    const Sprite* s = DataFiles::loadSprite("MoreAppIcon_0.png");
    // The sprite's size is the picture's pixels at 100 a unit (a float: compared rounded).
    if (!s || std::lround(s->size.x * 100) != p->width || std::lround(s->size.y * 100) != p->height) __builtin_trap();
    return 0;
}
