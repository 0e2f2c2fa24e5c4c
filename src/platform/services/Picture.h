#pragma once
// Pictures from outside the game (downloaded icons) are PNG and nothing else: the bytes must begin
// with PNG's signature and decode whole. The check before saving and every later load of the saved
// file go through this one decoder, so what was checked is what is drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace raduga {

/// A side longer than this is refused before anything is decoded.
constexpr int kMaxPictureSide = 2048;

struct PicturePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< rows top down, 4 bytes a pixel: R, G, B, A (not premultiplied)
};

/// True when the bytes begin with the eight bytes of PNG's signature.
bool looksLikePng(std::string_view bytes);

/// The PNG's width and height without its pixels (false for anything else, or past `maxSide`).
bool pngSize(std::string_view bytes, int& width, int& height, int maxSide = kMaxPictureSide);

/// The whole PNG decoded; nullopt for any other format, a damaged or cut-short file, or one past `maxSide`.
std::optional<PicturePixels> decodePng(std::string_view bytes, int maxSide = kMaxPictureSide);

/// A PNG that decodePng takes, made no larger than `side` on its longer side: the bytes as they
/// are when it is within that, else the picture scaled down (its proportions kept) and written
/// again as PNG. nullopt for bytes decodePng refuses.
std::optional<std::string> fitPng(std::string_view bytes, int side);

}  // namespace raduga
