#pragma once
// A picture asset: an SVG file under assets/art, sized in world units at 100 px per unit.
#include <string>

#include "platform/core/Math.h"

namespace raduga {

struct Sprite {
    static constexpr const char* kPrefix = "art";
    std::string name;  ///< "red/parrot" for assets/art/red/parrot.svg
    std::string path;  ///< file on disk
    Vec2 size;         ///< world units (SVG width and height / 100)
    Vec2 pivot{0.5f, 0.5f};

    /// Width and height of an SVG in world units, from its attributes or else its viewBox; false
    /// when it has neither.
    static bool sizeOfSvg(const std::string& text, Vec2& size);
};

}  // namespace raduga
