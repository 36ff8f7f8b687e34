#pragma once

#include "worldmap/camera/camera_context.h"

class OrvikSprite;

/// Starts zoomed out on every device, and shows on the magnifying glass what a tap on it would do.
class CustomCameraContext : public CameraContext {
public:
    void Describe(Fields& fields) override;

    void Zoom(float zoomRatio, float zoomSpeed) override;
    void SetCameraZoomRatio(float zoomRatio, bool activateDelegate) override;

protected:
    [[nodiscard]] float InitialZoomRatio() const override { return 1.0f; }

private:
    void UpdateIcon();

    Ref<OrvikSprite> m_MagnifyingGlassIcon;
};
