/*
 * Adds a magnifying glass icon to the camera context and refreshes it after each change of the
 * zoom aim, once the base class has stored the new ratio.
 */
#include "worldmap/camera/custom_camera_context.h"

#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void CustomCameraContext::Describe(Fields& fields) {
    CameraContext::Describe(fields);
    fields.Add("m_MagnifyingGlassIcon", m_MagnifyingGlassIcon);
}

void CustomCameraContext::Zoom(float zoomRatio, float zoomSpeed) {
    CameraContext::Zoom(zoomRatio, zoomSpeed);
    UpdateIcon();
}

void CustomCameraContext::SetCameraZoomRatio(float zoomRatio, bool activateDelegate) {
    CameraContext::SetCameraZoomRatio(zoomRatio, activateDelegate);
    UpdateIcon();
}

void CustomCameraContext::UpdateIcon() {
    if (m_MagnifyingGlassIcon) {
        // ZoomRatio() is the aim, so the icon changes as the easing starts, not when it ends.
        m_MagnifyingGlassIcon->SetCurrentSprite(ZoomRatio() == 0.0f ? "MagnifyingGlassLess" : "MagnifyingGlassPlus");
    }
}
