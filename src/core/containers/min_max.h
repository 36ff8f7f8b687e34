#pragma once

#include <string_view>

// Ranges that content writes as "min,max".

struct MinMaxFloat {
    /// Both ends included.
    float GetRandomValue() const;
    /// The ratio is clamped to 0..1.
    float Lerp(float ratio) const;

    float Min = 0.0f;
    float Max = 0.0f;
};

struct MinMaxInt {
    /// Up to but not including `Max`.
    int GetRandomValue() const;
    /// The ratio is clamped to 0..1.
    float Lerp(float ratio) const;

    int Min = 0;
    int Max = 0;
};

void ParseValue(std::string_view text, MinMaxFloat& value);
void ParseValue(std::string_view text, MinMaxInt& value);
