/*
 * Provides stateless arithmetic on floats, vectors and angles; a spring's velocity lives with the
 * caller, who passes the same variable in again for each step. Several 2D versions go through the
 * 3D ones with z at 0. Equal bounds, zero lengths and vectors without a direction get a fixed
 * result instead of a division by zero.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Math {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;
constexpr float FULL_TURN = 360.0f;
constexpr float HALF_TURN = 180.0f;

template <class V>
V MoveVectorTowards(V from, V to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters when maxStep is negative, which moves away from the target and would
    // otherwise divide by 0. From (0, 0) to (3, 4) with a step of 2 gives (1.2, 1.6).
    return distance == 0.0f || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

// Solves the spring in closed form for the whole step, so a long frame does not make it unstable.
// From 0 to 10 at rest, with 1 second of smoothing and a step of 0.5, the stiffness is 2, the
// result about 2.64 and the new velocity about 7.36.
template <class V>
V Spring(V from, V to, V& velocity, float smoothSeconds, float deltaSeconds) {
    const float stiffness = 2.0f / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-stiffness * deltaSeconds);
    const V offset = from - to;
    const V drift = (velocity + stiffness * offset) * deltaSeconds;
    const V nextOffset = (offset + drift) * decay;
    // A negative product means the step has passed the target, as a high starting velocity can
    // cause. The velocity is cleared too, or the next step would carry on past it.
    if (glm::dot(offset, nextOffset) < 0.0f) {
        velocity = V(0);
        return to;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return to + nextOffset;
}

float WithinTurn(float degrees) {
    // A rounding error just below zero must not read as a whole turn.
    constexpr float NOISE = 1e-4f;
    return std::abs(degrees) < NOISE ? 0.0f : Repeat(degrees, FULL_TURN);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // Crossed bounds work as well: from 10 to 0, a value of 2.5 gives 0.75.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    // glm::smoothstep clamps t itself. From 0 to 100, a t of 0.25 gives 15.625.
    return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: about 0.001 at 1000, but next to nothing around
    // 0.
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

bool Approximately(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < SHORTEST_DIRECTION;
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as double because float cannot hold the largest int; it would round up to one that
    // overflows the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    // floor makes negative values wrap upwards: -30 in 360 gives 330. The clamp catches rounding
    // at either end.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // Runs up and back down over twice the length: 4 with a length of 3 gives 2.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, FULL_TURN);
    // From 350 to 10 the turn is 20; from 10 to 350 it is 340, which becomes -20. A half turn
    // stays at 180.
    return turn > HALF_TURN ? turn - FULL_TURN : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vector2 Normalized(Vector2 v) {
    return Normalized(Vector3(v, 0));
}

Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector3();
}

Vector2 ClampLength(Vector2 v, float maxLength) {
    return ClampLength(Vector3(v, 0), maxLength);
}
Vector3 ClampLength(Vector3 v, float maxLength) {
    return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}

float Angle(Vector2 a, Vector2 b) {
    return Angle(Vector3(a, 0), Vector3(b, 0));
}

float Angle(Vector3 a, Vector3 b) {
    if (a == Vector3() || b == Vector3()) {
        return 0.0f;
    }
    // atan2 needs no unit vectors and stays precise near 0 and 180, where an arc cosine would lose
    // digits.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RAD_TO_DEG;
}

float SignedAngle(Vector2 from, Vector2 to) {
    // The cross product's sign tells the side: (1, 0) to (0, 1) is 90, the reverse is -90.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vector2 Rotated(Vector2 v, float degrees) {
    const float sine = std::sin(degrees * DEG_TO_RAD);
    const float cosine = std::cos(degrees * DEG_TO_RAD);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * DEG_TO_RAD;
    const Quaternion aboutZ = glm::angleAxis(radians.z, Vector3(0, 0, 1));
    if (degrees.x == 0.0f && degrees.y == 0.0f) {
        return aboutZ;
    }
    // The rightmost factor acts first; ToEuler relies on this order.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) * aboutZ;
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, for which asin gives not-a-number.
    const double sineX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight along y, the other two turns share an axis; y then takes all of it.
    const bool isLocked = std::abs(sineX) > 0.999999;
    // With x at 90 only y minus z can be told, so (90, 50, 20) reads back as (90, 30, 0).
    const double y = isLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const double z = isLocked ? 0.0 : std::atan2(m[0][1], m[1][1]);
    const Vector3 degrees = glm::degrees(glm::dvec3(std::asin(sineX), y, z));
    return {WithinTurn(degrees.x), WithinTurn(degrees.y), WithinTurn(degrees.z)};
}

} // namespace Math
