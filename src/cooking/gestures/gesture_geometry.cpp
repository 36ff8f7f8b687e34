/*
 * Converts touches to world points and measures turning and direction on the x and y plane.
 */
#include "cooking/gestures/gesture_geometry.h"

#include "engine/math/math.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "input_ui/touch/touch_event.h"

Vector3 GestureGeometry::WorldPoint(const TouchEvent& event, float depth) {
    const Ref<Camera> camera = CameraManager::Instance().MainCamera();
    return camera->ScreenToWorld(WithZ(event.position, depth));
}

float GestureGeometry::Turn(Vector2 a, Vector2 b, Vector2 c) {
    // With a (0, 0), b (1, 0) and c (0, 1) this gives 1; swapping b and c gives -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float GestureGeometry::Heading(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * Math::RAD_TO_DEG;
}
