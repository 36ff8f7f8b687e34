#pragma once

#include "engine/animation/ease.h"
#include "engine/math/vectors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Values over time, written "0: 0; 0.3: 25 OutBack; 0.6: 0". A value is up to four numbers, a colour or a text.
/// Before the first key and after the last, that key's value holds.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        std::string text;
        Vector4 numbers;
        /// Shapes the way into this key.
        std::optional<eEase> ease;
    };

    Curve() = default;
    /// Throws std::invalid_argument for text that is no curve.
    explicit Curve(std::string_view text);

    [[nodiscard]] const std::vector<Key>& Keys() const { return m_Keys; }
    [[nodiscard]] bool IsEmpty() const { return m_Keys.empty(); }
    [[nodiscard]] float EndTime() const { return IsEmpty() ? 0.0f : m_Keys.back().time; }
    /// How many numbers its widest value has; 0 for a curve of texts. A lone number stands for all of them.
    [[nodiscard]] int Width() const { return m_Width; }

    [[nodiscard]] float At(float time) const { return Sample(time).x; }
    /// `ease` serves the keys that name none.
    [[nodiscard]] Vector4 Sample(float time, eEase ease = eEase::Linear) const;
    /// The last key that is not after that time, else the first.
    [[nodiscard]] size_t KeyIndexAt(float time) const;

private:
    [[nodiscard]] Vector4 SlopeAt(size_t index) const;
    [[nodiscard]] Vector4 SampleSpline(size_t index, float progress) const;

    std::vector<Key> m_Keys;
    int m_Width = 0;
};

void ParseValue(std::string_view text, Curve& curve);
