/*
 * Reads ramps from text and evaluates them. Keys are sorted as a ramp is built, and evaluation
 * relies on that order for its search.
 */
#include "engine/render/gradient.h"

#include "engine/base/strings.h"
#include "engine/math/math.h"
#include "engine/scene/field_values.h"

#include <algorithm>

namespace {

template <class Value>
Ramp<Value> ParseRamp(std::string_view text) {
    const std::vector<std::string> words = Strings::SplitList(text, ' ');
    std::vector<typename Ramp<Value>::Key> keys;
    for (const std::string_view word : words) {
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos) {
            // Spaced by the word's index: three bare values lie at 0, 0.5 and 1.
            const auto lastIndex = static_cast<float>(words.size() - 1);
            keys.push_back({Math::InverseLerp(0.0f, lastIndex, static_cast<float>(keys.size())), Parsed<Value>(word)});
        } else {
            keys.push_back({Parsed<float>(word.substr(0, colon)), Parsed<Value>(word.substr(colon + 1))});
        }
    }
    return Ramp<Value>(keys);
}

} // namespace

template <class Value>
Ramp<Value>::Ramp(const std::vector<Key>& keys) {
    for (const Key& key : keys) {
        // Goes in after keys at the same position, so equal ones keep their given order and make a
        // sudden step.
        m_Keys.insert(std::ranges::upper_bound(m_Keys, key.position, {}, &Key::position), key);
    }
}

template <class Value>
Value Ramp<Value>::Evaluate(float position) const {
    if (m_Keys.empty()) {
        if constexpr (std::is_same_v<Value, Color>) {
            return Color::WHITE;
        } else {
            return 1.0f;
        }
    }
    // The first key beyond the position. Between 0 at 0 and 1 at 0.5, position 0.25 is halfway and
    // gives 0.5; outside the keys the nearest end's value holds.
    const auto next = std::ranges::upper_bound(m_Keys, position, {}, &Key::position);
    if (next == m_Keys.begin()) {
        return next->value;
    }
    const auto previous = next - 1;
    if (next == m_Keys.end()) {
        return previous->value;
    }
    return Math::Lerp(previous->value, next->value, Math::InverseLerp(previous->position, next->position, position));
}

// The members are defined here, so a ramp of another type needs its own line to link.
template class Ramp<Color>;
template class Ramp<float>;

void ParseValue(std::string_view text, Gradient& gradient) {
    gradient = ParseRamp<Color>(text);
}

void ParseValue(std::string_view text, Ramp<float>& ramp) {
    ramp = ParseRamp<float>(text);
}
