#include "platform/render/Sprite.h"

#include <regex>

namespace raduga {

bool Sprite::sizeOfSvg(const std::string& text, Vec2& size) {
    std::smatch m;
    static const std::regex w(R"(<svg[^>]*?\swidth=\"([0-9.]+)(px)?\")"), h(R"(<svg[^>]*?\sheight=\"([0-9.]+)(px)?\")"),
        vb(R"(<svg[^>]*?viewBox=\"\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+)\s*\")");
    float fw = 0, fh = 0;
    if (std::regex_search(text, m, w)) fw = std::stof(m[1]);
    if (std::regex_search(text, m, h)) fh = std::stof(m[1]);
    if ((fw <= 0 || fh <= 0) && std::regex_search(text, m, vb)) {
        fw = std::stof(m[1]);
        fh = std::stof(m[2]);
    }
    if (fw <= 0 || fh <= 0) return false;
    size = {fw / 100.0f, fh / 100.0f};
    return true;
}

}  // namespace raduga
