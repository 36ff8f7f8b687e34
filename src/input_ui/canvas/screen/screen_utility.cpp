/*
 * Measures the visible area through the interface camera and caches it for the app. The getters
 * measure on first use; later camera changes show only after UpdateDimensions is called.
 */
#include "input_ui/canvas/screen/screen_utility.h"

#include "core/display/i_camera_registry.h"
#include "engine/base/per_app.h"
#include "engine/render/camera.h"

namespace OrvikStudios::OrvikUI {

// Negative values mean "not measured yet".
struct ScreenUtility::Dimensions {
    float m_ScreenHeight = -1.0f;
    float m_ScreenWidth = -1.0f;
};

float ScreenUtility::ScreenHeight() {
    // Held by reference, so the value returned below is the one UpdateDimensions has just written.
    const auto& dimensions = PerApp<Dimensions>::Get();
    if (dimensions.m_ScreenHeight < 0.0f || dimensions.m_ScreenWidth < 0.0f) {
        UpdateDimensions();
    }
    return dimensions.m_ScreenHeight;
}

float ScreenUtility::ScreenWidth() {
    const auto& dimensions = PerApp<Dimensions>::Get();
    if (dimensions.m_ScreenHeight < 0.0f || dimensions.m_ScreenWidth < 0.0f) {
        UpdateDimensions();
    }
    return dimensions.m_ScreenWidth;
}

void ScreenUtility::UpdateDimensions() {
    const Camera* camera = ICameraRegistry::Instance().GUICamera();
    if (!camera) {
        // Thrown before anything is written, so earlier measurements survive.
        throw std::logic_error("The screen is measured through the \"GUICamera\", and there is none");
    }
    auto& dimensions = PerApp<Dimensions>::Get();
    // The orthographic size is half the height: size 5 with aspect 1.5 gives 10 by 15.
    dimensions.m_ScreenHeight = 2.0f * camera->OrthographicSize();
    dimensions.m_ScreenWidth = camera->Aspect() * dimensions.m_ScreenHeight;
}

bool ScreenUtility::IsPointOnScreen(Vector3 point, float edgeBuffer) {
    const float halfWidth = HalfScreenWidth() + edgeBuffer;
    const float halfHeight = HalfScreenHeight() + edgeBuffer;
    // With a width of 15 and a buffer of 1, x may reach 8.5 either way; z is ignored.
    return point.x >= -halfWidth && point.x <= halfWidth && point.y >= -halfHeight && point.y <= halfHeight;
}

} // namespace OrvikStudios::OrvikUI
