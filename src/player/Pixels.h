#pragma once
// Pixel work on the pictures the cache makes, on SDL surfaces (it runs on the workers): the
// rasteriser's output in the screen's byte order, packed into 16 bits, grown into an outline's
// silhouette, and checked for see-through pixels.
#include <SDL.h>

#include <string>

namespace raduga::pixels {

/// No pixel of the 32-bit picture lets anything behind it show.
bool allOpaque(SDL_Surface* s);
/// The art (SVG text, or a bitmap file's bytes) at w x h; ARGB when pixel work follows, else the
/// rasteriser's own layout. nullptr when it cannot be made.
SDL_Surface* rasteriseAt(const std::string& svg, int w, int h, bool argb);
/// Swaps the rasteriser's R, G, B, A bytes into ARGB words in place; false when the surface is
/// in another layout (left as it is).
bool swapToArgb(SDL_Surface* s);
/// The picture packed into RGB565 (opaque art: the alpha goes); a new surface.
SDL_Surface* packRgb565(SDL_Surface* s);
/// The coverage of an ARGB picture grown by a disc of the radius, in `rgb`, `radius` larger on
/// every side; a new surface.
SDL_Surface* grow(SDL_Surface* src, int radius, Uint32 rgb);

}  // namespace raduga::pixels
