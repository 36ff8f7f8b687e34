#include "core/extensions/vector_extensions.h"

#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

#include <cmath>

namespace VectorExtensions {
namespace {

std::string WithoutParentheses(std::string_view text) {
    std::string bare(text);
    std::erase_if(bare, [](char character) { return character == '(' || character == ')'; });
    return bare;
}

} // namespace

std::string ToInvariantString(Vector3 vector) {
    using Invariant::ToString;
    return fmt::format("({}, {}, {})", ToString(vector.x), ToString(vector.y), ToString(vector.z));
}

std::string ToInvariantString(Vector2 vector) {
    return fmt::format("({}, {})", Invariant::ToString(vector.x), Invariant::ToString(vector.y));
}

template <>
Vector3 Parse<Vector3>(std::string_view vectorString) {
    const std::vector<std::string> parts = Strings::Split(WithoutParentheses(vectorString), ',');
    if (parts.size() >= 3) {
        const std::optional<float> x = Invariant::TryParseFloat(parts[0]);
        const std::optional<float> y = Invariant::TryParseFloat(parts[1]);
        const std::optional<float> z = Invariant::TryParseFloat(parts[2]);
        if (x && y && z) {
            return {*x, *y, *z};
        }
    }
    Log::Warning("Cannot parse vectorString: {}", vectorString);
    return {};
}

template <>
Vector2Int Parse<Vector2Int>(std::string_view vectorString) {
    const std::string bare = WithoutParentheses(vectorString);
    const std::vector<std::string> parts = Strings::Split(bare, ',');
    if (parts.size() == 2) {
        const std::optional<int> x = Invariant::TryParseInt(parts[0]);
        const std::optional<int> y = Invariant::TryParseInt(parts[1]);
        if (x && y) {
            return {*x, *y};
        }
    }
    Log::Warning("Cannot parse vectorString: {}", bare);
    return {};
}

} // namespace VectorExtensions

bool QuaternionExtensions::IsValid(const Quaternion& rotation) {
    return !std::isnan(rotation.x + rotation.y + rotation.z + rotation.w) && rotation != Quaternion(0, 0, 0, 0);
}
