#include "platform/services/Picture.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace raduga {

namespace {

/// The chunks lie within the bytes, the header first, and none of the image data is empty (the
/// decoder would copy nothing into a buffer it never made for it).
bool chunksHold(std::string_view bytes) {
    auto u32 = [&](std::size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    };
    std::size_t at = 8;
    for (bool first = true;; first = false) {
        if (bytes.size() - at < 12) return false;
        const std::uint32_t length = u32(at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return false;
        if ((first && type != "IHDR") || (type == "IDAT" && length == 0)) return false;
        if (type == "IEND") return true;
        at += 12 + length;
    }
}

/// The header of a PNG of allowed size; false for anything else. The signature comes first: the
/// decoder knows other formats too, and their readers are not for bytes from outside.
bool header(std::string_view bytes, int& w, int& h, int maxSide) {
    if (!looksLikePng(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX) || !chunksHold(bytes)) return false;
    int n = 0;
    return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                                 &n) &&
           w > 0 && h > 0 && w <= maxSide && h <= maxSide;
}

}  // namespace

bool looksLikePng(std::string_view bytes) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

bool pngSize(std::string_view bytes, int& width, int& height, int maxSide) {
    int w = 0, h = 0;
    if (!header(bytes, w, h, maxSide)) return false;
    width = w;
    height = h;
    return true;
}

std::optional<PicturePixels> decodePng(std::string_view bytes, int maxSide) {
    int w = 0, h = 0, n = 0;
    // The header first: a huge picture is refused before anything is allocated for it.
    if (!header(bytes, w, h, maxSide)) return std::nullopt;
    stbi_uc* px = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &n, 4);
    if (!px) return std::nullopt;
    PicturePixels p;
    p.width = w;
    p.height = h;
    p.rgba.assign(px, px + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(px);
    return p;
}

std::optional<std::string> fitPng(std::string_view bytes, int side) {
    std::optional<PicturePixels> p = decodePng(bytes);
    if (!p || side < 1) return std::nullopt;
    const int longer = std::max(p->width, p->height);
    if (longer <= side) return std::string(bytes);
    const double k = static_cast<double>(side) / longer;
    const int w = std::max(1, static_cast<int>(std::lround(p->width * k)));
    const int h = std::max(1, static_cast<int>(std::lround(p->height * k)));
    std::vector<std::uint8_t> small(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // In linear light and weighted by alpha, as the picture would look drawn at that size.
    if (!stbir_resize_uint8_srgb(p->rgba.data(), p->width, p->height, 0, small.data(), w, h, 0, 4, 3, 0))
        return std::nullopt;
    std::string out;
    auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &out, w, h, 4, small.data(), w * 4)) return std::nullopt;
    return out;
}

}  // namespace raduga
