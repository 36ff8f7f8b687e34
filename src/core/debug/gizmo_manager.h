#pragma once

#include "core/debug/gizmo.h"
#include "core/singletons/singleton_component.h"

/// Where code asks for debug shapes. The game's manager makes none, so callers check for null; a tool puts a subclass
/// that does make them in its scene.
class GizmoManager : public SingletonComponent<GizmoManager> {
public:
    virtual Gizmo* DrawGizmoDot(Vector3 position, Color color, float radius, bool isAutoDestroy = true,
                                float autoDestroyDelay = 1.0f) {
        return nullptr;
    }

    virtual Gizmo* DrawGizmoLine(Vector3 beginPosition, Vector3 endPosition, Color color, bool isAutoDestroy = true,
                                 float autoDestroyDelay = 1.0f) {
        return nullptr;
    }

    virtual Gizmo* DrawPolygon(PolygonCollider* polygon, Color color, bool isAutoDestroy = true,
                               float autoDestroyDelay = 1.0f) {
        return nullptr;
    }
};
