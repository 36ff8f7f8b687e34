#pragma once

#include "engine/math/math.h"

#include <string>
#include <string_view>

namespace VectorExtensions {

template <class Vector>
Vector Mul(const Vector& a, const Vector& b) {
    return a * b;
}

template <class Vector>
Vector Div(const Vector& a, const Vector& b) {
    return a / b;
}

bool IsNaN(const auto& vector) {
    return glm::any(glm::isnan(vector));
}

bool IsInfinity(const auto& vector) {
    return glm::any(glm::isinf(vector));
}

/// Perpendicular vectors, and a zero vector, count as the same direction.
template <class Vector>
bool IsSameDirection(const Vector& a, const Vector& b) {
    return glm::dot(Math::Normalized(a), Math::Normalized(b)) >= 0.0f;
}

/// "(1, 0.5, -2)"
std::string ToInvariantString(Vector3 vector);
std::string ToInvariantString(Vector2 vector);

/// Reads that form as a `Vector3` or a `Vector2Int`; zero, with a warning, when it does not read.
template <class Vector = Vector3>
Vector Parse(std::string_view vectorString);
template <>
Vector3 Parse<Vector3>(std::string_view vectorString);
template <>
Vector2Int Parse<Vector2Int>(std::string_view vectorString);

} // namespace VectorExtensions

namespace QuaternionExtensions {

bool IsValid(const Quaternion& rotation);

} // namespace QuaternionExtensions
