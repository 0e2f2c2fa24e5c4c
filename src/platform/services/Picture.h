#pragma once
// Checks that bytes are a picture the game can show (PNG, JPEG, GIF, BMP), by decoding them.
#include <string_view>

namespace raduga {

/// Width and height in pixels of a picture that decodes whole; false for anything else, and for
/// pictures over `maxSide` pixels on a side.
bool decodePicture(std::string_view bytes, int& width, int& height, int maxSide = 2048);

}  // namespace raduga
