/*
 * Averages colours in HSL, with the hue as an angle and the other levels as plain numbers. Two
 * colours blend along the shorter arc, a list through a sum of unit vectors. The RGBA versions
 * convert, call these and convert back.
 */
#include "core/colors/hsl_utility.h"

#include "engine/math/math.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace HSLUtility {
namespace {

constexpr float FULL_CIRCLE = 360.0f;
constexpr float HALF_CIRCLE = 180.0f;

} // namespace

HSLColor Average(const HSLColor& color1, const HSLColor& color2, float t) {
    // At most one hue is raised by a turn: for 350 and 10 the second becomes 370, halfway is 360,
    // and fmod brings that to 0.
    const float hue1 = color1.h() + (color2.h() - color1.h() > HALF_CIRCLE ? FULL_CIRCLE : 0.0f);
    const float hue2 = color2.h() + (color1.h() - color2.h() > HALF_CIRCLE ? FULL_CIRCLE : 0.0f);
    return {std::fmod(Math::LerpUnclamped(hue1, hue2, t), FULL_CIRCLE), Math::LerpUnclamped(color1.s(), color2.s(), t),
            Math::LerpUnclamped(color1.l(), color2.l(), t), Math::LerpUnclamped(color1.a(), color2.a(), t)};
}

Color AverageColor(const Color& color1, const Color& color2, float t) {
    return Average(HSLColor(color1), HSLColor(color2), t);
}

HSLColor Average(std::span<const HSLColor> colors) {
    if (colors.empty()) {
        throw std::invalid_argument("There are no colours to average.");
    }
    Vector2 direction;
    Vector3 levels;
    for (const HSLColor& color : colors) {
        // Hues 350 and 10 add up to a vector along 0, where a plain mean would give 180.
        direction += Math::Rotated({1.0f, 0.0f}, color.h());
        levels += Vector3(color.s(), color.l(), color.a());
    }
    levels /= static_cast<float>(colors.size());
    const float hue = std::atan2(direction.y, direction.x) * Math::RAD_TO_DEG;
    // atan2 can give -90, which must become 270 here, as the constructor would clamp it to 0.
    return {hue < 0.0f ? hue + FULL_CIRCLE : hue, levels.x, levels.y, levels.z};
}

Color AverageColor(std::span<const Color> colors) {
    return colors.empty() ? Color::WHITE : Average(std::vector<HSLColor>(colors.begin(), colors.end())).ToRGBA();
}

} // namespace HSLUtility
