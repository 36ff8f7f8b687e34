#pragma once

#include "engine/math/vectors.h"

struct TouchEvent;

namespace GestureGeometry {

/// Through the main camera, at that distance in front of it.
Vector3 WorldPoint(const TouchEvent& event, float depth = 0.0f);
/// Positive when c lies counter-clockwise of b as seen from a, negative when clockwise, and zero when in line.
float Turn(Vector2 a, Vector2 b, Vector2 c);
/// In degrees from the x axis, in -180..180.
float Heading(Vector2 direction);

} // namespace GestureGeometry
