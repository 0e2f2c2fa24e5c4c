#pragma once
// Small PNG pictures made in memory for the tests that download or load icons.
#include <stb_image_write.h>

#include <string>
#include <vector>

namespace raduga::test {

inline std::string pngOf(int w, int h, unsigned char shade = 200) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4), shade);
    std::string out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &out, w, h, 4, px.data(), w * 4);
    return out;
}

}  // namespace raduga::test
