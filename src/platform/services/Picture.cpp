#include "platform/services/Picture.h"

#include <stb_image.h>

#include <climits>

namespace raduga {

bool decodePicture(std::string_view bytes, int& width, int& height, int maxSide) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, n = 0;
    // The header first: a huge picture is refused before anything is allocated for it.
    if (!stbi_info_from_memory(data, len, &w, &h, &n) || w <= 0 || h <= 0 || w > maxSide || h > maxSide) return false;
    stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &n, 4);
    if (!pixels) return false;
    stbi_image_free(pixels);
    width = w;
    height = h;
    return true;
}

}  // namespace raduga
