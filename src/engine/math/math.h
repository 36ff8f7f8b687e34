#pragma once

#include "engine/math/vectors.h"

#include <numbers>

/// Angles are in degrees throughout.
namespace Math {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

/// Unlike std::clamp it accepts crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// From 0 to 1; 0 when the bounds are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
bool Approximately(Vector3 a, Vector3 b);

/// Halves go to the even neighbour. What no int can hold gives the nearest one that can, and not-a-number gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Lands exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// A critically damped spring that never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothSeconds, float deltaSeconds);

/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector3 ClampLength(Vector3 v, float maxLength);

/// In 0..180; 0 when either has no direction.
float Angle(Vector2 a, Vector2 b);
float Angle(Vector3 a, Vector3 b);
/// Counter-clockwise is positive.
float SignedAngle(Vector2 from, Vector2 to);
Vector2 Rotated(Vector2 v, float degrees);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each in 0..360.
Vector3 ToEuler(const Quaternion& rotation);

} // namespace Math
