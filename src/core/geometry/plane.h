/*
 * Projects a 3D point onto an axis plane by dropping the third coordinate; a value outside the
 * enum gives the origin.
 */
#pragma once

#include "engine/math/vectors.h"

enum class PlaneType { XY, YZ, XZ };

namespace Plane {

inline Vector2 ToVector2(Vector3 vertice, PlaneType planeType) {
    switch (planeType) {
    case PlaneType::XY:
        return {vertice.x, vertice.y};
    case PlaneType::YZ:
        return {vertice.y, vertice.z};
    case PlaneType::XZ:
        return {vertice.x, vertice.z};
    }
    return {0.0f, 0.0f};
}

} // namespace Plane
