#pragma once
// Small PNG pictures made in memory for the tests that download or load icons.
#include <stb_image_write.h>

#include <string>
#include <utility>
#include <vector>

namespace raduga::test {

inline void appendTo(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

inline std::string pngOf(int w, int h, unsigned char shade = 200) {
    std::vector<unsigned char> px(static_cast<std::size_t>(w * h * 4), shade);
    std::string out;
    stbi_write_png_to_func(appendTo, &out, w, h, 4, px.data(), w * 4);
    return out;
}

/// Pictures in the formats a general decoder also takes, each a good file of its kind: none of
/// them may pass as an icon. The PNM's maximum above 255 is the one that read past its buffer.
inline std::vector<std::pair<const char*, std::string>> otherFormats() {
    std::vector<unsigned char> px(8 * 8 * 3, 120);
    std::string bmp, tga, jpg;
    stbi_write_bmp_to_func(appendTo, &bmp, 8, 8, 3, px.data());
    stbi_write_tga_to_func(appendTo, &tga, 8, 8, 3, px.data());
    stbi_write_jpg_to_func(appendTo, &jpg, 8, 8, 3, px.data(), 90);
    const std::string gif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00"
        "\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
        35);
    return {{"pnm 16-bit", std::string("P5\n1 1\n65535\n\xff\xff", 15)},
            {"pnm", std::string("P6\n1 1\n255\n\x01\x02\x03", 14)},
            {"bmp", bmp},
            {"tga", tga},
            {"jpeg", jpg},
            {"gif", gif}};
}

}  // namespace raduga::test
