#pragma once

#include "engine/math/vectors.h"

namespace Triangle {

/// Twice the area; negative when the corners run clockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c);
/// Edges count as inside. Only a counter-clockwise triangle contains anything.
bool IsInside(Vector2 a, Vector2 b, Vector2 c, Vector2 point);
Vector2 GetRandomPoint(Vector2 a, Vector2 b, Vector2 c);

} // namespace Triangle
