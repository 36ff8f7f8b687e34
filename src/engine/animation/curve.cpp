/*
 * Reads a curve from text and samples it. The constructor splits the text at semicolons, ParseKey
 * takes each piece apart into time, value and ease, and ReadNumbers turns the value into numbers
 * where it can. One value that is not numbers makes the whole curve a text curve of width 0.
 * Sampling searches the keys by time, so the constructor insists on their order.
 */
#include "engine/animation/curve.h"

#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/scene/field_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int MAX_WIDTH = 4;

Curve::Key ParseKey(std::string_view text) {
    const size_t colon = text.find(':');
    const std::optional<float> time = Strings::ToFloat(text.substr(0, colon));
    // A time that is not finite is refused too, since NaN would slip through the order check and
    // upset the search.
    if (colon == std::string_view::npos || !time || !std::isfinite(*time)) {
        throw std::invalid_argument(fmt::format("the key \"{}\" is not \"time: value\"", text));
    }

    Curve::Key key{.time = *time};
    std::string_view value = Strings::Trim(text.substr(colon + 1));
    if (const size_t space = value.rfind(' '); space != std::string_view::npos) {
        key.ease = ParseEnum<eEase>(value.substr(space + 1));
        // The last word is cut off only if it names an ease: "25 OutBack" gives 25, while "Game
        // Over" stays whole.
        value = key.ease ? Strings::Trim(value.substr(0, space)) : value;
    }
    key.text = value;
    return key;
}

/// Gives how many numbers the key's text holds: 0 when it is not numbers.
int ReadNumbers(Curve::Key& key) {
    if (key.text.starts_with('#')) {
        const auto color = Parsed<Color>(key.text);
        key.numbers = {color.r, color.g, color.b, color.a};
        return MAX_WIDTH;
    }
    const std::vector<std::string> pieces = Strings::Split(key.text, ',');
    const int count = static_cast<int>(pieces.size());
    // Too many pieces make the value a text, not an error; so does a single piece that is no
    // number.
    if (count > MAX_WIDTH) {
        return 0;
    }
    for (int index = 0; index < count; ++index) {
        const std::optional<float> number = Strings::ToFloat(pieces[index]);
        if (!number) {
            return 0;
        }
        key.numbers[index] = *number;
    }
    if (count == 1) {
        // A lone 0.5 becomes 0.5 in all four components, so it can stand for a uniform value.
        key.numbers = Vector4(key.numbers.x);
    }
    return count;
}

} // namespace

Curve::Curve(std::string_view text) {
    bool hasText = false;
    for (const std::string& piece : Strings::SplitList(text, ';')) {
        Key key = ParseKey(piece);
        // Equal times pass and make a jump: with "1: 0; 1: 5" the value at 1 is already 5.
        if (!IsEmpty() && key.time < EndTime()) {
            throw std::invalid_argument(fmt::format("the key \"{}\" is earlier than the one before it", piece));
        }
        const int width = ReadNumbers(key);
        hasText = hasText || width == 0;
        // Once a text has been met the width stays 0, whatever numbers follow.
        m_Width = hasText ? 0 : std::max(m_Width, width);
        m_Keys.push_back(std::move(key));
    }
}

size_t Curve::KeyIndexAt(float time) const {
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    // With keys at 0, 1 and 2, a time of 1 finds the key at 2 as the next and gives index 1. An
    // empty curve also gives 0, so callers must check for keys first.
    return next == m_Keys.begin() ? 0 : next - m_Keys.begin() - 1;
}

Vector4 Curve::Sample(float time, eEase ease) const {
    if (IsEmpty()) {
        return {};
    }
    const size_t index = KeyIndexAt(time);
    const Key& from = m_Keys[index];
    if (index + 1 == m_Keys.size() || time <= from.time) {
        return from.numbers;
    }
    const Key& to = m_Keys[index + 1];
    // The next key is strictly later than the time here, so the divisor is above zero even where
    // keys share a time.
    const float progress = (time - from.time) / (to.time - from.time);
    const eEase shape = to.ease.value_or(ease);
    if (shape == eEase::Smooth) {
        return SampleSpline(index, progress);
    }
    return from.numbers + (to.numbers - from.numbers) * Ease(shape, progress);
}

/// Flat at both ends and wherever the values turn round, so that a key which is an extreme stays one.
Vector4 Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == m_Keys.size()) {
        return {};
    }
    const Key& before = m_Keys[index - 1];
    const Key& after = m_Keys[index + 1];
    const Vector4 rise = m_Keys[index].numbers - before.numbers;
    const Vector4 nextRise = after.numbers - m_Keys[index].numbers;
    // Holds 1 or 0 per component, so one component can turn round while another keeps its slope.
    const Vector4 keepsDirection(glm::greaterThan(rise * nextRise, Vector4(0.0f)));
    // Values 0, 2 and 6 at times 0, 1 and 2 give a slope of (2 + 4) / 2 = 3 at the middle key.
    return keepsDirection * (rise + nextRise) / (after.time - before.time);
}

Vector4 Curve::SampleSpline(size_t index, float progress) const {
    const Key& from = m_Keys[index];
    const Key& to = m_Keys[index + 1];
    const float remaining = 1.0f - progress;
    const Vector4 lean = SlopeAt(index) * remaining - SlopeAt(index + 1) * progress;
    // A cubic Hermite segment: the smooth ease is the part with flat ends, and the lean adds the
    // slopes. The lean vanishes at progress 0 and 1, so the curve still passes through both keys.
    return glm::mix(from.numbers, to.numbers, Ease(eEase::Smooth, progress)) +
           lean * progress * remaining * (to.time - from.time);
}

void ParseValue(std::string_view text, Curve& curve) {
    // The new curve is built first, so text that throws leaves the old one as it was.
    curve = Curve(text);
}
