/*
 * Rewrites the opening tag of an SVG text so that a rasteriser draws just one rectangle of the
 * full picture. A successful parse() comes first and records the tag's position, its other
 * attributes, its size and its view box. size() then settles the raster's dimensions and the
 * pixels per view box unit, which crop() uses to turn a pixel rectangle into a view box. The text
 * isn't stored, so later calls need the same string that was parsed.
 */
#include "desktop/SvgRegion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace raduga {

namespace {

// Accepts a finite number with an optional "px"; other units, percentages and trailing characters
// are refused, so the caller gives up on them.
bool plainNumber(const std::string& v, double& out) {
    std::string t = v;
    if (t.size() > 2 && t.compare(t.size() - 2, 2, "px") == 0) t.resize(t.size() - 2);
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end && end != t.c_str() && *end == '\0' && std::isfinite(out);
}

}  // namespace

// Members are filled during the scan, so they describe the picture only after a true result.
bool SvgRegion::parse(const std::string& svg) {
    std::size_t at = svg.find("<svg");
    // The space after the name keeps longer tag names that begin the same way from matching.
    if (at == std::string::npos || at + 4 >= svg.size() || !std::isspace(static_cast<unsigned char>(svg[at + 4])))
        return false;
    open_ = at;
    attrs_.clear();
    bool haveW = false, haveH = false, haveBox = false;
    double w = 0, h = 0;
    std::size_t i = at + 4;
    for (;;) {
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size()) return false;
        if (svg[i] == '>' || svg[i] == '/') break;
        std::size_t nameAt = i;
        while (i < svg.size() && svg[i] != '=' && !std::isspace(static_cast<unsigned char>(svg[i])) && svg[i] != '>')
            ++i;
        std::string name = svg.substr(nameAt, i - nameAt);
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size() || svg[i] != '=') return false;
        ++i;
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return false;
        char quote = svg[i++];
        std::size_t end = svg.find(quote, i);
        if (end == std::string::npos) return false;
        std::string value = svg.substr(i, end - i);
        i = end + 1;
        if (name == "width") {
            haveW = plainNumber(value, w);
        } else if (name == "height") {
            haveH = plainNumber(value, h);
        } else if (name == "viewBox") {
            // The view box may be separated by commas, while sscanf expects white space here.
            for (char& c : value)
                if (c == ',') c = ' ';
            haveBox = std::sscanf(value.c_str(), "%lf %lf %lf %lf", &vbx_, &vby_, &vbw_, &vbh_) == 4;
        } else if (name == "preserveAspectRatio") {
            return false;
        } else {
            // Width, height and view box are left out because crop() writes its own; the rest is
            // kept with its original quotes.
            attrs_ += ' ' + name + '=' + quote + value + quote;
        }
    }
    // Stops on the '>' or '/', so crop() can append the text from here unchanged.
    close_ = i;
    // Without a view box, one user unit is one unit of the stated size.
    if (!haveBox && haveW && haveH) {
        vbx_ = vby_ = 0;
        vbw_ = w;
        vbh_ = h;
        haveBox = true;
    }
    if (!haveW || !haveH || !haveBox || !(w > 0 && h > 0 && vbw_ > 0 && vbh_ > 0)) return false;
    // The view box must fill the size exactly (no letterbox): then one scale maps it.
    double sx = w / vbw_, sy = h / vbh_;
    // The tolerance is relative: 200 by 100 over a box of 100 by 50 gives 2 and 2 and passes,
    // while 200 by 120 gives 2 and 2.4 and is refused.
    if (std::fabs(sx - sy) > 1e-6 * sx) return false;
    w_ = static_cast<float>(w);
    h_ = static_cast<float>(h);
    return true;
}

void SvgRegion::fit(int w, int h) {
    // As the rasteriser does: one scale that fits both sides, the raster rounded up.
    float scale = std::min(static_cast<float>(w) / w_, static_cast<float>(h) / h_);
    fullW = static_cast<int>(std::ceil(w_ * scale));
    fullH = static_cast<int>(std::ceil(h_ * scale));
    // Raster pixels per view box unit: the fitting scale times the size units in one box unit.
    kx_ = ky_ = static_cast<double>(scale) * (static_cast<double>(w_) / vbw_);
    stretched_ = false;
}

void SvgRegion::stretch(int w, int h) {
    fullW = w;
    fullH = h;
    kx_ = static_cast<double>(w) / vbw_;
    ky_ = static_cast<double>(h) / vbh_;
    stretched_ = true;
}

// True only when the first element after the opening tag is a plain rectangle covering the view
// box. False just means this simple test couldn't prove it.
bool SvgRegion::coveredOpaque(const std::string& svg) const {
    std::size_t at = svg.find('<', close_);
    if (at == std::string::npos || svg.compare(at, 6, "<rect ") != 0) return false;
    std::size_t end = svg.find('>', at);
    if (end == std::string::npos) return false;
    // Keeps the space before the first attribute: the lookup key starts with one, so "x" can't
    // match inside "rx".
    std::string rect = svg.substr(at + 5, end - at - 5);
    auto attr = [&](const char* name, std::string& out) {
        std::string key = std::string(" ") + name + "=\"";
        std::size_t k = rect.find(key);
        if (k == std::string::npos) return false;
        std::size_t from = k + key.size(), to = rect.find('"', from);
        if (to == std::string::npos) return false;
        out = rect.substr(from, to - from);
        return true;
    };
    std::string v;
    // Anything that could leave a pixel uncovered or see-through: rounded corners, transparency, a
    // transform, a paint other than a plain colour.
    for (const char* name : {"rx", "ry", "opacity", "fill-opacity", "transform", "style", "clip-path", "mask"})
        if (attr(name, v)) return false;
    if (!attr("fill", v) || v.size() != 7 || v[0] != '#') return false;
    double x = 0, y = 0, w = 0, h = 0;
    // Missing x or y stays 0, the SVG default, but one that is present and unreadable fails the
    // test.
    if ((attr("x", v) && !plainNumber(v, x)) || (attr("y", v) && !plainNumber(v, y))) return false;
    if (!attr("width", v) || !plainNumber(v, w) || !attr("height", v) || !plainNumber(v, h)) return false;
    return x <= vbx_ && y <= vby_ && x + w >= vbx_ + vbw_ && y + h >= vby_ + vbh_;
}

bool SvgRegion::size(int w, int h) {
    fit(w, h);
    // A difference of one pixel from rounding counts as a fit. A 100 by 50 picture asked for at
    // 200 by 120 fits as 200 by 100, so it is stretched and true is returned.
    if (std::abs(fullW - w) <= 1 && std::abs(fullH - h) <= 1) return false;
    stretch(w, h);
    return true;
}

std::string SvgRegion::crop(const std::string& svg, int x, int y, int w, int h) const {
    char box[256];
    // With 2 pixels per unit and a box starting at 0, the pixel rectangle 50, 20, 100, 40 becomes
    // the view box 25 10 50 20. A stretched picture has two different scales, so aspect keeping
    // must be turned off.
    std::snprintf(box, sizeof box, " width=\"%d\" height=\"%d\" viewBox=\"%.10g %.10g %.10g %.10g\"%s", w, h,
                  vbx_ + x / kx_, vby_ + y / ky_, w / kx_, h / ky_, stretched_ ? " preserveAspectRatio=\"none\"" : "");
    return svg.substr(0, open_) + "<svg" + attrs_ + box + svg.substr(close_);
}

}  // namespace raduga
