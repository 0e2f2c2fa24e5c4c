#include "platform/render/Sprite.h"

#include <cmath>
#include <regex>

#include "platform/core/NumberText.h"

namespace raduga {

namespace {

constexpr float kMaxSvgPx = 16384.f;  // larger art could not be rasterised anyway

/// One length of an SVG header in px: 0 (no size) unless a plain number from above 0 to 16384.
float svgLength(const std::string& s) {
    float v = 0;
    auto [p, ec] = readNumber(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v <= 0 || v > kMaxSvgPx) return 0;
    return v;
}

}  // namespace

bool Sprite::sizeOfSvg(const std::string& text, Vec2& size) {
    std::smatch m;
    static const std::regex w(R"(<svg[^>]*?\swidth=\"([0-9.]+)(px)?\")"), h(R"(<svg[^>]*?\sheight=\"([0-9.]+)(px)?\")"),
        vb(R"(<svg[^>]*?viewBox=\"\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*\")");
    float fw = 0, fh = 0;
    if (std::regex_search(text, m, w)) fw = svgLength(m[1]);
    if (std::regex_search(text, m, h)) fh = svgLength(m[1]);
    if ((fw <= 0 || fh <= 0) && std::regex_search(text, m, vb)) {
        fw = svgLength(m[1]);
        fh = svgLength(m[2]);
    }
    if (fw <= 0 || fh <= 0) return false;
    size = {fw / 100.0f, fh / 100.0f};
    return true;
}

}  // namespace raduga
