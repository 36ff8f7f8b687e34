/*
 * Converts between RGBA and HSL on a hue circle of six 60-degree sectors. FromRGBA takes the
 * levels from the largest and smallest channels and the hue from the channel that leads. ToRGBA
 * reads one curve, Value, at three hues a third of a circle apart.
 */
#include "core/colors/hsl_color.h"

#include "engine/math/math.h"

#include <algorithm>

namespace {

constexpr float FULL_CIRCLE = 360.0f;
constexpr float SECTOR = FULL_CIRCLE / 6.0f;

float HueOf(const Color& c, float max, float delta) {
    const float sectors = c.r == max   ? (c.g - c.b) / delta
                          : c.g == max ? (c.b - c.r) / delta + 2.0f
                                       : (c.r - c.g) / delta + 4.0f;
    // When red leads and blue exceeds green the result is negative: (1, 0, 0.5) gives -0.5
    // sectors, or -30 degrees, which wraps to 330.
    return Math::Repeat(sectors * SECTOR, FULL_CIRCLE);
}

} // namespace

HSLColor HSLColor::FromRGBA(const Color& c) {
    const auto [min, max] = std::minmax({c.r, c.g, c.b});
    const float lightness = (max + min) * 0.5f;
    // Greys leave here, because a zero delta would be a divisor in HueOf.
    if (max == min) {
        return {0.0f, 0.0f, lightness, c.a};
    }
    const float delta = max - min;
    const float saturation = delta / (lightness <= 0.5f ? max + min : 2.0f - (max + min));
    return {HueOf(c, max, delta), saturation, lightness, c.a};
}

float HSLColor::Value(float lower, float upper, float hue) {
    const float sectors = Math::Repeat(hue, FULL_CIRCLE) / SECTOR;
    // The channel rises through the first sector, stays up for two and falls through the fourth.
    return Math::Lerp(lower, upper, std::min(sectors, 4.0f - sectors));
}

HSLColor::HSLColor(float h, float s, float l, float a)
    : m_h(Math::Clamp(h, 0.0f, FULL_CIRCLE)), m_s(Math::Clamp01(s)), m_l(Math::Clamp01(l)), m_a(Math::Clamp01(a)) {}

Color HSLColor::ToRGBA() const {
    if (m_s == 0.0f) {
        return {m_l, m_l, m_l, m_a};
    }
    const float upper = m_l <= 0.5f ? m_l * (1.0f + m_s) : m_l + m_s - m_l * m_s;
    const float lower = 2.0f * m_l - upper;
    constexpr float THIRD = FULL_CIRCLE / 3.0f;
    return {Value(lower, upper, m_h + THIRD), Value(lower, upper, m_h), Value(lower, upper, m_h - THIRD), m_a};
}
