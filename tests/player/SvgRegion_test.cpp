/*
 * Checks the code that cuts a region out of an SVG's text and recognises solid areas in it, mostly
 * by comparing its answers with what SDL_image really draws. An SvgRegion is first given a picture
 * with `parse`; `fit` or `size` then sets the raster size, and `crop` or `rasterBox` works in the
 * pixels of that raster. `coveredOpaque` and `flat` are asked right after `parse`, with the same
 * text passed in again. `flat` answers in view box units, which `rasterBox` turns into whole
 * pixels.
 */
#ifdef RADUGA_HAS_DESKTOP
#include "player/SvgRegion.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/services/Files.h"

namespace raduga {
namespace {

// The stream reads the string's memory in place, so `svg` must live until the load is done; a
// temporary from `crop` does, as it lasts to the end of the calling expression. The loader does
// not close the stream, hence the close here. The caller frees the surface, which is null if
// loading failed.
SDL_Surface* rasterise(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Takes 32-bit pixels and does not check the range. The word is in the surface's own channel
// order, which is enough for comparing two rasters from the same loader; reading real colours
// needs the surface's format.
Uint32 pixel(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[static_cast<std::ptrdiff_t>(y) * (s->pitch / 4) + x];
}

// The largest difference in any of the four bytes, alpha included: 0xFF102030 against 0xFF102530
// gives 5. Both pixels must have the same channel order.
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
    // The region and SDL_image must settle on the same full size, or the cuts below would be
    // measured in a different pixel grid from the picture they are compared with.
    EXPECT_EQ(whole->w, region.fullW);
    EXPECT_EQ(whole->h, region.fullH);
    struct Cut {
        int x, y, w, h;
    };
    // A strip over the full width, a piece from the middle, and the last corner, which ends
    // exactly on the raster's right and bottom edges.
    for (Cut c :
         {Cut{0, 0, region.fullW, 61}, Cut{123, 77, 301, 190}, Cut{region.fullW - 97, region.fullH - 45, 97, 45}}) {
        // `crop` returns SVG text, not pixels. Drawn at the cut's own size it has to come out at
        // the scale of the whole, so pixel (x, y) of the part is pixel (c.x + x, c.y + y) of the
        // whole.
        SDL_Surface* part = rasterise(region.crop(svg, c.x, c.y, c.w, c.h), c.w, c.h);
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->w, c.w);
        ASSERT_EQ(part->h, c.h);
        int worst = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                worst = std::max(worst, worstDiff(pixel(part, x, y), pixel(whole, c.x + x, c.y + y)));
        // One pixel off by more than 2 in one channel fails the cut; the leeway is for rounding.
        EXPECT_LE(worst, 2) << "region at " << c.x << "," << c.y;
        SDL_FreeSurface(part);
    }
    SDL_FreeSurface(whole);
}

// `parse` returns whether a picture can be cut, and must refuse without failing when the text is
// no SVG or its numbers are unusable.
TEST(SvgRegion, OnlyPlainSizesAndAFillingViewBoxAreCut) {
    struct Case {
        const char* svg;
        bool cut;
    };
    // A view box fills the picture when both directions have the same scale: 200 / 20 and 100 / 10
    // are both 10. A 20 x 20 box gives 10 and 5, so it would leave bare margins and is refused.
    // Without a view box, plain pixel sizes are enough; a percentage or a missing size is not.
    for (Case c :
         {Case{"<svg width=\"200\" height=\"100\" viewBox=\"-10 -5 20 10\"><rect/></svg>", true},
          Case{"<svg xmlns='http://www.w3.org/2000/svg' width='200px' height='100px'><rect/></svg>", true},
          Case{"<svg width=\"200\" height=\"100\" viewBox=\"0 0 20 20\"></svg>", false},
          Case{"<svg width=\"50%\" height=\"100\" viewBox=\"0 0 20 10\"></svg>", false},
          Case{"<svg width=\"200\" height=\"100\" viewBox=\"0 0 20 10\" preserveAspectRatio=\"none\"></svg>", false},
          Case{"<svg viewBox=\"0 0 20 10\"></svg>", false}, Case{"no picture", false},
          // Numbers that would overflow the sizes made from them.
          Case{"<svg width=\"1e300\" height=\"1\" viewBox=\"0 0 1e300 1\"></svg>", false},
          Case{"<svg width=\"200\" height=\"100\" viewBox=\"nan 0 20 10\"></svg>", false}}) {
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
    // The view box runs from -10 to 10 and from -5 to 5. A rectangle may reach past it, but one 19
    // wide stops at 9 and leaves a bare strip. The answer leans towards false: a missing fill is
    // not taken as opaque although SVG's default is black, nor is the circle of radius 100,
    // although it would cover the box.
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
        // The small circle follows the ground in each case, since later shapes cannot make an
        // opaque ground see-through.
        std::string svg = head + c.first + "<circle r=\"1\" fill=\"#1E4FD8\"/></svg>";
        ASSERT_TRUE(region.parse(svg)) << svg;
        EXPECT_EQ(region.coveredOpaque(svg), c.opaque) << c.first;
    }
}

// A picture that is one rectangle of a plain colour has a flat box: between its rounded corners and
// inside its stroke, and none when anything else is drawn or the box might move or be painted otherwise.
TEST(SvgRegion, APlainRectangleHasAFlatBoxInsideItsCornersAndStroke) {
    const std::string head = "<svg width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">";
    struct Case {
        const char* body;
        bool flat;
        // The expected box in view box units. Cases without a flat box leave these at zero, and
        // they are not compared.
        double x0, y0, x1, y1;
        // `rgb` is packed as 0xRRGGBB, and `alpha` runs from 0 to 255: an opacity of 0.5 is 127.5,
        // cut down to 127.
        unsigned rgb, alpha;
    };
    // The sides move in by the corner radius or half the stroke, whichever is larger, and the top
    // and bottom by half the stroke. In the first case x runs from 6 + 20 = 26 to 194 - 20 = 174,
    // and y from 6 + 5 = 11 to 94 - 5 = 89. In the third, half the stroke, 10, outweighs the
    // radius of 4. Shapes before the last rectangle do no harm if it is opaque, but at opacity 0.9
    // they would show through. A rectangle 20 wide with a radius of 10 has nothing left between
    // its corners.
    for (Case c :
         {Case{"<rect x=\"6\" y=\"6\" width=\"188\" height=\"88\" rx=\"20\" fill=\"#FFFDF8\" "
               "stroke=\"#E2D2B4\" stroke-width=\"10\"/>",
               true, 26, 11, 174, 89, 0xFFFDF8, 255},
          Case{"<rect width=\"200\" height=\"100\" fill=\"#0A1033\"/>", true, 0, 0, 200, 100, 0x0A1033, 255},
          Case{"<rect x=\"10\" y=\"10\" width=\"180\" height=\"80\" ry=\"4\" stroke=\"#000\" "
               "stroke-width=\"20\" fill=\"#abc\" opacity=\"0.5\"></rect>",
               true, 20, 20, 180, 80, 0xAABBCC, 127},
          Case{"<rect width=\"200\" height=\"100\" fill=\"#0A1033\"/><circle r=\"1\" fill=\"#FFF\"/>", false},
          Case{"<rect x=\"10\" y=\"14\" width=\"190\" height=\"80\" rx=\"8\" opacity=\"0.15\"/><circle r=\"5\"/>"
               "<rect x=\"10\" y=\"10\" width=\"190\" height=\"80\" rx=\"8\" fill=\"#FFF8E7\"/>",
               true, 18, 10, 192, 90, 0xFFF8E7, 255},
          Case{"<circle r=\"5\"/><rect width=\"200\" height=\"100\" fill=\"#FFF8E7\" opacity=\"0.9\"/>", false},
          Case{"<g><rect width=\"200\" height=\"100\" fill=\"#FFF8E7\"/></g>", false},
          Case{"<rect width=\"200\" height=\"100\" fill=\"#0A1033\" transform=\"rotate(3)\"/>", false},
          Case{"<rect width=\"200\" height=\"100\" fill=\"none\" stroke=\"#000\"/>", false},
          Case{"<rect width=\"200\" height=\"100\"/>", false},
          Case{"<rect width=\"20\" height=\"10\" rx=\"10\" fill=\"#000\"/>", false},
          Case{"<circle r=\"100\" fill=\"#FDECEA\"/>", false}}) {
        SvgRegion region;
        std::string svg = head + c.body + "</svg>";
        ASSERT_TRUE(region.parse(svg)) << svg;
        SvgRegion::Flat f;
        ASSERT_EQ(region.flat(svg, f), c.flat) << c.body;
        if (!c.flat) continue;
        EXPECT_DOUBLE_EQ(f.x0, c.x0) << c.body;
        EXPECT_DOUBLE_EQ(f.y0, c.y0) << c.body;
        EXPECT_DOUBLE_EQ(f.x1, c.x1) << c.body;
        EXPECT_DOUBLE_EQ(f.y1, c.y1) << c.body;
        EXPECT_EQ(f.rgb, c.rgb) << c.body;
        EXPECT_EQ(f.alpha, c.alpha) << c.body;
    }
}

// Every pixel of the raster inside the flat box is the box's colour exactly, at sizes that put the
// box's edges anywhere within a pixel, and the box reaches within two pixels of the ideal one.
TEST(SvgRegion, TheFlatBoxInTheRasterIsAllOfItsColour) {
    // The flat box here runs from 6 + 46 = 52 to 1054 - 46 = 1008 across, and from 6 + 5 = 11 to
    // 654 - 5 = 649 down.
    const std::string svg =
        "<svg width=\"1060\" height=\"660\" viewBox=\"0 0 1060 660\"><rect x=\"6\" y=\"6\" width=\"1048\" "
        "height=\"648\" rx=\"46\" fill=\"#FFFDF8\" stroke=\"#E2D2B4\" stroke-width=\"10\"/></svg>";
    for (int w : {1696, 1037, 523}) {
        SvgRegion region;
        ASSERT_TRUE(region.parse(svg));
        SvgRegion::Flat f;
        ASSERT_TRUE(region.flat(svg, f));
        int h = w * 660 / 1060;
        region.size(w, h);
        SDL_Surface* raster = rasterise(svg, w, h);
        ASSERT_NE(raster, nullptr);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        region.rasterBox(f, x0, y0, x1, y1);
        // The scale comes from the width the region settled on. At 1696 it is 1.6, which puts the
        // ideal left edge at 83.2, inside a pixel; the box has to give up such partly covered
        // pixels.
        double k = static_cast<double>(region.fullW) / 1060;
        EXPECT_NEAR(x0, 52 * k, 2.5) << w;
        EXPECT_NEAR(x1, 1008 * k, 2.5) << w;
        EXPECT_NEAR(y0, 11 * k, 2.5) << w;
        EXPECT_NEAR(y1, 649 * k, 2.5) << w;
        int off = 0;
        Uint32 first = pixel(raster, x0, y0);
        // x1 and y1 lie one past the last pixel. There is no leeway for colour here: a single
        // blended pixel from the stroke or a corner makes the count nonzero.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) off += pixel(raster, x, y) != first;
        EXPECT_EQ(off, 0) << w;
        SDL_PixelFormat* fmt = raster->format;
        Uint8 r = 0, g = 0, b = 0, a = 0;
        // Decoded through the raster's own format, so the check does not depend on its channel
        // order.
        SDL_GetRGBA(first, fmt, &r, &g, &b, &a);
        EXPECT_EQ((unsigned{r} << 16) | (unsigned{g} << 8) | b, f.rgb);
        EXPECT_EQ(a, f.alpha);
        SDL_FreeSurface(raster);
    }
    // A box reaching far past the view box is the whole raster, whatever its numbers.
    const std::string night =
        "<svg width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"><rect x=\"-1e30\" y=\"-1e30\" width=\"1e31\" "
        "height=\"1e31\" fill=\"#0A1033\"/></svg>";
    SvgRegion region;
    SvgRegion::Flat f;
    ASSERT_TRUE(region.parse(night) && region.flat(night, f));
    region.size(400, 200);
    // Starting at -1 makes an output that was never written fail the checks.
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    // The edges, -1e30 and 9e30, do not fit in an int even before scaling, and converting such a
    // double is undefined in C++. They have to be limited to the raster, 0 to 400 and 0 to 200,
    // while still doubles.
    region.rasterBox(f, x0, y0, x1, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(x1, 400);
    EXPECT_EQ(y1, 200);
    // One wholly past the right edge is empty.
    const std::string past =
        "<svg width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"><rect x=\"1e30\" width=\"1e31\" height=\"100\" "
        "fill=\"#0A1033\"/></svg>";
    ASSERT_TRUE(region.parse(past) && region.flat(past, f));
    region.size(400, 200);
    region.rasterBox(f, x0, y0, x1, y1);
    // Just the width is checked, so the empty box may lie anywhere as long as its two sides meet.
    EXPECT_EQ(x1 - x0, 0);
}

}  // namespace
}  // namespace raduga
#endif
