#include "player/SvgRegion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace raduga {

namespace {

bool plainNumber(const std::string& v, double& out) {
    std::string t = v;
    if (t.size() > 2 && t.compare(t.size() - 2, 2, "px") == 0) t.resize(t.size() - 2);
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return end && end != t.c_str() && *end == '\0' && std::isfinite(out);
}

/// #RRGGBB or #RGB.
bool plainColour(const std::string& v, unsigned& rgb) {
    if ((v.size() != 7 && v.size() != 4) || v[0] != '#') return false;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    rgb = static_cast<unsigned>(std::strtoul(v.c_str() + 1, nullptr, 16));
    if (v.size() == 4) rgb = ((rgb >> 8) & 0xF) * 0x110000 | ((rgb >> 4) & 0xF) * 0x1100 | (rgb & 0xF) * 0x11;
    return true;
}

enum class Attr { Read, End, Bad };

/// The attribute from i on (after spaces): its name, value and quote, i moved past it. End at the
/// end of the tag ('>' or '/', i left there); Bad where the text is not well formed.
Attr nextAttribute(const std::string& svg, std::size_t& i, std::string& name, std::string& value, char& quote) {
    while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
    if (i >= svg.size()) return Attr::Bad;
    if (svg[i] == '>' || svg[i] == '/') return Attr::End;
    std::size_t nameAt = i;
    while (i < svg.size() && svg[i] != '=' && !std::isspace(static_cast<unsigned char>(svg[i])) && svg[i] != '>' &&
           svg[i] != '/')
        ++i;
    name = svg.substr(nameAt, i - nameAt);
    while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
    if (name.empty() || i >= svg.size() || svg[i] != '=') return Attr::Bad;
    ++i;
    while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
    if (i >= svg.size() || (svg[i] != '"' && svg[i] != '\'')) return Attr::Bad;
    quote = svg[i++];
    std::size_t end = svg.find(quote, i);
    if (end == std::string::npos) return Attr::Bad;
    value = svg.substr(i, end - i);
    i = end + 1;
    return Attr::Read;
}

/// An element's name and attributes, and where it ends (after its "/>" or its closing tag).
struct Element {
    std::string name;
    std::map<std::string, std::string> attrs;
    std::size_t end = 0;
    std::string get(const char* key) const {
        auto it = attrs.find(key);
        return it == attrs.end() ? std::string() : it->second;
    }
    /// The attribute as a plain number, or `fallback` when it is absent; false when it is not a number.
    bool number(const char* key, double& out, double fallback) const {
        auto it = attrs.find(key);
        if (it == attrs.end()) {
            out = fallback;
            return true;
        }
        return plainNumber(it->second, out);
    }
};

/// The first element from `from` on; false when there is none, or it is not well formed.
bool firstElement(const std::string& svg, std::size_t from, Element& out) {
    std::size_t at = svg.find('<', from);
    if (at == std::string::npos) return false;
    std::size_t i = at + 1;
    while (i < svg.size() && (std::isalnum(static_cast<unsigned char>(svg[i])) || svg[i] == ':' || svg[i] == '-')) ++i;
    out.name = svg.substr(at + 1, i - at - 1);
    if (out.name.empty()) return false;
    out.attrs.clear();
    std::string name, value;
    char quote = '"';
    Attr got;
    while ((got = nextAttribute(svg, i, name, value, quote)) == Attr::Read) out.attrs[name] = value;
    if (got == Attr::Bad) return false;
    if (svg.compare(i, 2, "/>") == 0) {
        out.end = i + 2;
        return true;
    }
    if (svg[i] != '>') return false;
    std::string close = "</" + out.name + ">";
    std::size_t c = svg.find(close, i);
    // Content (a title, an animation) is not looked into: such an element is not plain.
    if (c == std::string::npos || svg.find_first_not_of(" \t\r\n", i + 1) != c) return false;
    out.end = c + close.size();
    return true;
}

}  // namespace

bool SvgRegion::parse(const std::string& svg) {
    std::size_t at = svg.find("<svg");
    if (at == std::string::npos || at + 4 >= svg.size() || !std::isspace(static_cast<unsigned char>(svg[at + 4])))
        return false;
    open_ = at;
    attrs_.clear();
    bool haveW = false, haveH = false, haveBox = false;
    double w = 0, h = 0;
    std::size_t i = at + 4;
    std::string name, value;
    char quote = '"';
    for (;;) {
        Attr got = nextAttribute(svg, i, name, value, quote);
        if (got == Attr::Bad) return false;
        if (got == Attr::End) break;
        if (name == "width") {
            haveW = plainNumber(value, w);
        } else if (name == "height") {
            haveH = plainNumber(value, h);
        } else if (name == "viewBox") {
            for (char& c : value)
                if (c == ',') c = ' ';
            haveBox = std::sscanf(value.c_str(), "%lf %lf %lf %lf", &vbx_, &vby_, &vbw_, &vbh_) == 4;
        } else if (name == "preserveAspectRatio") {
            return false;
        } else {
            attrs_ += ' ' + name + '=' + quote + value + quote;
        }
    }
    close_ = i;
    if (!haveBox && haveW && haveH) {
        vbx_ = vby_ = 0;
        vbw_ = w;
        vbh_ = h;
        haveBox = true;
    }
    // Sizes a picture can have: beyond them the sizes and scales that follow would overflow.
    constexpr double kMinSide = 1e-3, kMaxSide = 1e6;
    if (!haveW || !haveH || !haveBox || !(w >= kMinSide && w <= kMaxSide && h >= kMinSide && h <= kMaxSide) ||
        !(vbw_ > 0 && vbh_ > 0) || !std::isfinite(vbx_) || !std::isfinite(vby_) || !std::isfinite(vbw_) ||
        !std::isfinite(vbh_))
        return false;
    // The view box must fill the size exactly (no letterbox): then one scale maps it.
    double sx = w / vbw_, sy = h / vbh_;
    if (!std::isfinite(sx) || !std::isfinite(sy) || std::fabs(sx - sy) > 1e-6 * sx) return false;
    w_ = static_cast<float>(w);
    h_ = static_cast<float>(h);
    return true;
}

void SvgRegion::fit(int w, int h) {
    // As the rasteriser does: one scale that fits both sides, the raster rounded up.
    float scale = std::min(static_cast<float>(w) / w_, static_cast<float>(h) / h_);
    fullW = static_cast<int>(std::ceil(w_ * scale));
    fullH = static_cast<int>(std::ceil(h_ * scale));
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

bool SvgRegion::coveredOpaque(const std::string& svg) const {
    Element rect;
    if (!firstElement(svg, close_, rect) || rect.name != "rect") return false;
    // Anything that could leave a pixel uncovered or see-through: rounded corners, transparency, a
    // transform, a paint other than a plain colour.
    for (const char* name : {"rx", "ry", "opacity", "fill-opacity", "transform", "style", "clip-path", "mask"})
        if (rect.attrs.count(name)) return false;
    unsigned rgb = 0;
    if (!plainColour(rect.get("fill"), rgb)) return false;
    double x = 0, y = 0, w = 0, h = 0;
    if (!rect.number("x", x, 0) || !rect.number("y", y, 0) || !rect.number("width", w, -1) ||
        !rect.number("height", h, -1))
        return false;
    return x <= vbx_ && y <= vby_ && x + w >= vbx_ + vbw_ && y + h >= vby_ + vbh_;
}

bool SvgRegion::flat(const std::string& svg, Flat& out) const {
    // The last thing the picture draws, a rectangle of the root's own (a card over its shadow), or
    // its only one.
    std::size_t end = svg.rfind("</svg>");
    std::size_t at = end == std::string::npos || end <= close_ ? std::string::npos : svg.rfind("<rect", end);
    if (at == std::string::npos || at < close_) return false;
    Element rect;
    if (!firstElement(svg, at, rect) || rect.name != "rect") return false;
    if (svg.find_first_not_of(" \t\r\n", rect.end) != end) return false;
    Element first;
    bool only = firstElement(svg, close_, first) && first.end == rect.end;
    // Only what a plain box may carry; anything else (a transform, a style, a filter) might move or
    // paint its pixels.
    for (const auto& [name, value] : rect.attrs)
        if (name != "x" && name != "y" && name != "width" && name != "height" && name != "rx" && name != "ry" &&
            name != "fill" && name != "fill-opacity" && name != "opacity" && name != "stroke" &&
            name != "stroke-width" && name != "stroke-linejoin" && name != "stroke-linecap" && name != "id")
            return false;
    unsigned rgb = 0;
    if (!plainColour(rect.get("fill"), rgb)) return false;
    double x = 0, y = 0, w = 0, h = 0, rx = -1, ry = -1, fillOpacity = 1, opacity = 1, strokeWidth = 1;
    if (!rect.number("x", x, 0) || !rect.number("y", y, 0) || !rect.number("width", w, -1) ||
        !rect.number("height", h, -1) || !rect.number("rx", rx, -1) || !rect.number("ry", ry, -1) ||
        !rect.number("fill-opacity", fillOpacity, 1) || !rect.number("opacity", opacity, 1) ||
        !rect.number("stroke-width", strokeWidth, 1))
        return false;
    if (!(w > 0 && h > 0) || strokeWidth < 0) return false;
    if (rx < 0) rx = std::max(ry, 0.0);
    if (ry < 0) ry = rx;
    std::string stroke = rect.get("stroke");
    double half = stroke.empty() || stroke == "none" ? 0 : strokeWidth / 2;
    // Between the rounded corners the box reaches the stroke: of the band across and the band
    // down, the larger.
    double cornerX = std::max(std::min(rx, w / 2), half), cornerY = std::max(std::min(ry, h / 2), half);
    double across = std::max(0.0, w - 2 * cornerX) * std::max(0.0, h - 2 * half);
    double down = std::max(0.0, w - 2 * half) * std::max(0.0, h - 2 * cornerY);
    double insetX = across >= down ? cornerX : half, insetY = across >= down ? half : cornerY;
    out.x0 = x + insetX;
    out.y0 = y + insetY;
    out.x1 = x + w - insetX;
    out.y1 = y + h - insetY;
    if (!(out.x1 > out.x0 && out.y1 > out.y0)) return false;
    // Over other shapes it must hide them: opaque.
    if (!only && (fillOpacity < 1 || opacity < 1)) return false;
    out.rgb = rgb;
    // As the rasteriser takes it: the opacities multiplied, in 256ths, onto the colour's 255.
    int parts = static_cast<int>(std::clamp(fillOpacity, 0.0, 1.0) * std::clamp(opacity, 0.0, 1.0) * 256.0);
    out.alpha = static_cast<unsigned>(255 * parts) >> 8;
    return true;
}

void SvgRegion::rasterBox(const Flat& f, int& x0, int& y0, int& x1, int& y1) const {
    double px0 = (f.x0 - vbx_) * kx_, px1 = (f.x1 - vbx_) * kx_;
    double py0 = (f.y0 - vby_) * ky_, py1 = (f.y1 - vby_) * ky_;
    // Compared before any cast: a box far outside the raster clamps to its edge.
    auto from = [](double p, int full) {
        return !(p > 0) ? 0 : p >= full ? full : std::min(full, static_cast<int>(std::ceil(p)) + 1);
    };
    auto to = [](double p, int full) {
        return p >= full ? full : !(p > 0) ? 0 : std::max(0, static_cast<int>(std::floor(p)) - 1);
    };
    x0 = from(px0, fullW);
    y0 = from(py0, fullH);
    x1 = std::max(x0, to(px1, fullW));
    y1 = std::max(y0, to(py1, fullH));
}

bool SvgRegion::size(int w, int h) {
    fit(w, h);
    if (std::abs(fullW - w) <= 1 && std::abs(fullH - h) <= 1) return false;
    stretch(w, h);
    return true;
}

std::string SvgRegion::crop(const std::string& svg, int x, int y, int w, int h) const {
    char box[256];
    std::snprintf(box, sizeof box, " width=\"%d\" height=\"%d\" viewBox=\"%.10g %.10g %.10g %.10g\"%s", w, h,
                  vbx_ + x / kx_, vby_ + y / ky_, w / kx_, h / ky_, stretched_ ? " preserveAspectRatio=\"none\"" : "");
    return svg.substr(0, open_) + "<svg" + attrs_ + box + svg.substr(close_);
}

}  // namespace raduga
