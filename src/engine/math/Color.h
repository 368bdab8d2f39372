/*
 * Holds colours as floats for arithmetic and as bytes for storage, with implicit conversion both
 * ways. Float arithmetic does not clamp, so values may leave 0 to 1 between steps. The conversion
 * to bytes is where they are brought back into range and rounded.
 */
#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace zorb {

/// Red, green, blue and opacity, nominally from 0 to 1. Transparent black by default.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Three values make an opaque colour, unlike the default constructor, whose alpha is 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    explicit Color(const Vector4& v) : Color(v.x, v.y, v.z, v.w) {}

    Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    constexpr bool operator==(const Color&) const = default;
    // The operators treat alpha like the other channels: white * 0.5f is also half transparent.
    // WithAlpha sets the opacity again afterwards.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }

    // The class is still incomplete here, so its own constants can only be declared; the constexpr
    // definitions follow it.
    static const Color clear, white, black, gray, red, green, blue, yellow, cyan, magenta;
};

inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::yellow{1, 1, 0};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};

/// A colour in one byte a channel, as pictures and vertices store it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // Divides after widening to float, so 255 gives exactly 1.
    constexpr operator Color() const { return Color(r, g, b, a) / 255; }
    constexpr bool operator==(const Color32&) const = default;

private:
    // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The clamp must come
    // first, since casting a float outside the byte's range is undefined; it also turns NaN into
    // 0.
    static constexpr uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255 + 0.5f); }
};

}  // namespace zorb
