/*
 * Holds colours in two forms: floats for arithmetic and bytes for storage. The float operators
 * work on all four channels, alpha included, and do not clamp, so results may leave 0 to 1 until
 * Color32::From brings them back into range.
 */
#pragma once

#include <cstdint>

/// Channels from 0 to 1, with straight alpha.
struct Color {
    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below it.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
    bool operator==(const Color&) const = default;

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Three channels alone make an opaque colour, whereas a default Color32 is fully transparent.
    float a = 1.0f;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// A colour as it lies in a picture.
struct Color32 {
    static constexpr Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

private:
    // Clamping comes before the cast, which would be undefined for a value too large for a byte.
    // Not-a-number fails the first test and gives 0; 0.5 becomes 127.5 + 0.5 = 128.
    static constexpr uint8_t ToByte(float channel) {
        // Adding a half rounds to nearest, since only a positive channel comes this far.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return channel > 0.0f ? (channel < 1.0f ? static_cast<uint8_t>(channel * 255.0f + 0.5f) : 255) : 0;
    }
};
