#pragma once
// A region of an SVG picture as an SVG of its own: the root's size and view box rewritten so the
// rasteriser draws only that part of the whole raster, pixel for pixel where the whole would have
// it. Lets a picture be made in row bands (no full-size copy beside its texture) and a picture
// far larger than the screen be made only where it shows, and one be made at other proportions
// than its own.
#include <string>

namespace raduga {

class SvgRegion {
public:
    /// Reads the root element: a plain (px) width and height, a view box of the same shape, and no
    /// preserveAspectRatio of its own. False when the picture is anything else (it is made whole).
    bool parse(const std::string& svg);
    /// The whole raster the rasteriser makes when asked for w x h (fullW x fullH).
    void fit(int w, int h);
    /// The whole raster made exactly w x h, the picture stretched to other proportions if need be.
    void stretch(int w, int h);
    /// The whole raster for w x h as it is made: fitted, or stretched when the fit misses w x h by
    /// more than a pixel (asked for at other proportions). True when stretched.
    bool size(int w, int h);
    /// Whether the first thing the picture draws is an opaque rectangle over its whole view box (a
    /// background's ground): then no pixel of it is see-through.
    bool coveredOpaque(const std::string& svg) const;
    /// A picture that is one rectangle of a plain colour, maybe rounded and stroked (a sheet, a
    /// panel, a night over a room): the box inside it, in view box units, where every pixel is
    /// that colour, the colour (0xRRGGBB) and its alpha as the rasteriser gives it.
    struct Flat {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        unsigned rgb = 0, alpha = 255;
    };
    bool flat(const std::string& svg, Flat& out) const;
    /// The pixels of the raster (as sized last) wholly inside the flat box, [x0, x1) x [y0, y1),
    /// a pixel further in where an edge of the box falls inside the raster: the rasteriser's edge
    /// may reach that far.
    void rasterBox(const Flat& f, int& x0, int& y0, int& x1, int& y1) const;
    /// The picture's region [x, x + w) x [y, y + h) of the fitted whole raster, as an SVG w x h.
    std::string crop(const std::string& svg, int x, int y, int w, int h) const;

    int fullW = 0, fullH = 0;

private:
    std::size_t open_ = 0, close_ = 0;  ///< the root's "<svg" and the end of its attributes
    std::string attrs_;                 ///< the root's other attributes, as they were
    float w_ = 0, h_ = 0;
    double vbx_ = 0, vby_ = 0, vbw_ = 0, vbh_ = 0;
    double kx_ = 1, ky_ = 1;  ///< raster pixels per view box unit, across and down
    bool stretched_ = false;
};

}  // namespace raduga
