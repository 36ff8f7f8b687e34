/*
 * Picks random or interpolated values from a range, and reads a range from text as a two-part
 * vector, so "2,5" gives a Min of 2 and a Max of 5.
 */
#include "core/containers/min_max.h"

#include "engine/math/math.h"
#include "engine/platform/random.h"
#include "engine/scene/field_values.h"

float MinMaxFloat::GetRandomValue() const {
    return Random::Range(Min, Max);
}

float MinMaxFloat::Lerp(float ratio) const {
    return Math::Lerp(Min, Max, ratio);
}

int MinMaxInt::GetRandomValue() const {
    return Random::Range(Min, Max);
}

float MinMaxInt::Lerp(float ratio) const {
    // The casts keep the fraction: 1 to 4 at 0.5 gives 2.5.
    return Math::Lerp(static_cast<float>(Min), static_cast<float>(Max), ratio);
}

void ParseValue(std::string_view text, MinMaxFloat& value) {
    const auto ends = Parsed<Vector2>(text);
    value = {ends.x, ends.y};
}

void ParseValue(std::string_view text, MinMaxInt& value) {
    const auto ends = Parsed<Vector2Int>(text);
    value = {ends.x, ends.y};
}
