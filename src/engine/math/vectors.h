#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// x is to the right, y is up, and a smaller z is nearer. All of these start at zero or identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Ray {
    [[nodiscard]] Vector3 At(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

inline Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
inline Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 WithZ(Vector2 v, float z) {
    return {v.x, v.y, z};
}
