#pragma once

#include "engine/math/color.h"

#include <string_view>
#include <vector>

/// A value that changes from key to key along 0..1. Without keys it is one, or white.
template <class Value>
class Ramp {
public:
    struct Key {
        float position = 0.0f;
        Value value{};
    };

    Ramp() = default;
    explicit Ramp(const std::vector<Key>& keys);

    const std::vector<Key>& Keys() const { return m_Keys; }
    Value Evaluate(float position) const;

private:
    std::vector<Key> m_Keys;
};

using Gradient = Ramp<Color>;

/// "0:value 0.2:value 1:value", or values alone, which are spaced evenly.
void ParseValue(std::string_view text, Gradient& gradient);
void ParseValue(std::string_view text, Ramp<float>& ramp);
