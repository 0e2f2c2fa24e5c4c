/*
 * Plain vectors and colours with componentwise arithmetic and linear blending, passed by value.
 * Apart from clamp01, the functions defined here do not limit their input, so callers keep blend
 * factors and colour channels in range themselves.
 */
#pragma once
// Small value types shared by the runtime and the game: single precision throughout.
#include <cmath>

namespace raduga {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison: values that differ by a rounding error are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz = 0) : x(px), y(py), z(pz) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is taken, landing at z 0; xy() goes back
    // and drops z.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Depth counts too: (0, 0, 0) and (3, 4, 12) are 13 apart, though only 5 in the plane.
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // A t outside 0..1 runs past the ends: from x 0 to x 10, t 1.5 gives 15.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

/// Colour as four floats from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float pr, float pg, float pb, float pa = 1) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float na) const { return {r, g, b, na}; }
    // Alpha blends like the other channels, so halfway from white() to clear() is 0.5 in all four:
    // the colour darkens as it fades.
    static constexpr Color lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    /// Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
    static bool fromHex(const char* text, Color& out);
};

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both tests and comes back as NaN.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace raduga
