/*
 * Tests, transforms and grows boxes kept as a centre and a size. A point is handled as a box of no
 * size, so both kinds share one path.
 */
#include "engine/math/bounds.h"

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

// Each axis adds its absolute reach, so a quarter turn about z makes a size of (4, 2, 1) into (2,
// 4, 1). The centre takes w = 1 to pick up the translation.
Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 reach = glm::abs(Vector3(matrix[0]) * size.x) + glm::abs(Vector3(matrix[1]) * size.y) +
                          glm::abs(Vector3(matrix[2]) * size.z);
    return {matrix * Vector4(center, 1), reach};
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate({point, {}});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}
