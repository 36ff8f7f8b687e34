#pragma once

#include <optional>
#include <span>

#include "engine/math/vectors.h"

/// The shape tests behind the colliders. A ray's distance is counted in lengths of its direction.
namespace Geometry {

Vector2 ClosestOnSegment(Vector2 from, Vector2 to, Vector2 point);
/// Gives the point itself when the path is empty.
Vector2 ClosestOnPath(std::span<const Vector2> path, bool closed, Vector2 point);
/// The polygon may be concave and wound either way. Its outline counts as inside.
bool PolygonContains(std::span<const Vector2> polygon, Vector2 point);

/// The box may be flat. A ray that starts inside it does not hit it.
std::optional<float> RayHitsBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max);
/// Both faces can be hit.
std::optional<float> RayHitsTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c);

} // namespace Geometry
