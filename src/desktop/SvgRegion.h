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
