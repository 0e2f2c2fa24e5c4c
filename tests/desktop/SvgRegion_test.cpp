/*
 * Checks the cutting of an SVG picture into regions that are rasterised on their own; it is built
 * only with RADUGA_HAS_DESKTOP. One test fits a real picture, rasterises it whole and in cuts, and
 * compares the pixels. The others give parse and coveredOpaque short pictures written in place.
 * Parsing comes first wherever a region is fitted, cropped or asked about opacity.
 */
#ifdef RADUGA_HAS_DESKTOP
#include "desktop/SvgRegion.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/services/Files.h"

namespace raduga {
namespace {

// The stream reads svg's bytes in place, so the string must live until the load returns. The load
// leaves the stream open, hence the close here. The result is null on failure, and otherwise the
// caller frees it.
SDL_Surface* rasterise(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// The pitch is in bytes, so a quarter of it is the row step in 32-bit pixels, which can exceed the
// width. Coordinates are not checked.
Uint32 pixel(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x];
}

// Takes the largest difference over the four 8-bit channels, whatever their order: 0xFF102030
// against 0xFF122033 gives 3.
int worstDiff(Uint32 a, Uint32 b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    return worst;
}

// A region made on its own has the pixels the whole raster has there: the room's wall, whose view
// box starts off the origin, at a size that is not a whole multiple of it, cut at odd places.
TEST(SvgRegion, RegionHasThePixelsOfTheWholeRaster) {
    std::string svg;
    ASSERT_TRUE(readWholeFile(std::string(RADUGA_SOURCE_DIR) + "/assets/art/red/fon.svg", svg));
    SvgRegion region;
    ASSERT_TRUE(region.parse(svg));
    region.fit(1037, 527);
    SDL_Surface* whole = rasterise(svg, 1037, 527);
    ASSERT_NE(whole, nullptr);
    // SDL_image keeps the picture's proportions, so the raster may be smaller than 1037 by 527 on
    // one side. The region must arrive at the same size, or the cuts would not line up.
    EXPECT_EQ(whole->w, region.fullW);
    EXPECT_EQ(whole->h, region.fullH);
    struct Cut {
        int x, y, w, h;
    };
    for (Cut c :
         {Cut{0, 0, region.fullW, 61}, Cut{123, 77, 301, 190}, Cut{region.fullW - 97, region.fullH - 45, 97, 45}}) {
        SDL_Surface* part = rasterise(region.crop(svg, c.x, c.y, c.w, c.h), c.w, c.h);
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->w, c.w);
        ASSERT_EQ(part->h, c.h);
        int worst = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                worst = std::max(worst, worstDiff(pixel(part, x, y), pixel(whole, c.x + x, c.y + y)));
        EXPECT_LE(worst, 2) << "region at " << c.x << "," << c.y;
        SDL_FreeSurface(part);
    }
    SDL_FreeSurface(whole);
}

TEST(SvgRegion, OnlyPlainSizesAndAFillingViewBoxAreCut) {
    struct Case {
        const char* svg;
        bool cut;
    };
    // The first picture is accepted because 200 by 100 and 20 by 10 are both 2:1; a square view
    // box in the same size is refused.
    for (Case c :
         {Case{"<svg width=\"200\" height=\"100\" viewBox=\"-10 -5 20 10\"><rect/></svg>", true},
          Case{"<svg xmlns='http://www.w3.org/2000/svg' width='200px' height='100px'><rect/></svg>", true},
          Case{"<svg width=\"200\" height=\"100\" viewBox=\"0 0 20 20\"></svg>", false},
          Case{"<svg width=\"50%\" height=\"100\" viewBox=\"0 0 20 10\"></svg>", false},
          Case{"<svg width=\"200\" height=\"100\" viewBox=\"0 0 20 10\" preserveAspectRatio=\"none\"></svg>", false},
          Case{"<svg viewBox=\"0 0 20 10\"></svg>", false}, Case{"no picture", false}}) {
        SvgRegion region;
        EXPECT_EQ(region.parse(c.svg), c.cut) << c.svg;
    }
}

// A picture is known opaque only when its first shape is a plain, solid rectangle over its whole
// view box.
TEST(SvgRegion, AGroundOverTheWholeViewBoxMakesThePictureOpaque) {
    const std::string head = "<svg width=\"200\" height=\"100\" viewBox=\"-10 -5 20 10\">";
    struct Case {
        const char* first;
        bool opaque;
    };
    // The view box spans x -10 to 10 and y -5 to 5. The second rectangle spans -12 to 18 and -6 to
    // 6, so it covers the box, while the third stops at x 9 and leaves a strip bare.
    for (Case c :
         {Case{"<rect x=\"-10\" y=\"-5\" width=\"20\" height=\"10\" fill=\"#FDECEA\"/>", true},
          Case{"<rect x=\"-12\" y=\"-6\" width=\"30\" height=\"12\" fill=\"#FDECEA\"/>", true},
          Case{"<rect x=\"-10\" y=\"-5\" width=\"19\" height=\"10\" fill=\"#FDECEA\"/>", false},
          Case{"<rect x=\"-10\" y=\"-5\" width=\"20\" height=\"10\" fill=\"#FDECEA\" rx=\"2\"/>", false},
          Case{"<rect x=\"-10\" y=\"-5\" width=\"20\" height=\"10\" fill=\"#FDECEA\" opacity=\"0.5\"/>", false},
          Case{"<rect x=\"-10\" y=\"-5\" width=\"20\" height=\"10\" fill=\"url(#g)\"/>", false},
          Case{"<rect x=\"-10\" y=\"-5\" width=\"20\" height=\"10\"/>", false},
          Case{"<circle r=\"100\" fill=\"#FDECEA\"/>", false}}) {
        SvgRegion region;
        std::string svg = head + c.first + "<circle r=\"1\" fill=\"#1E4FD8\"/></svg>";
        ASSERT_TRUE(region.parse(svg)) << svg;
        EXPECT_EQ(region.coveredOpaque(svg), c.opaque) << c.first;
    }
}

}  // namespace
}  // namespace raduga
#endif
