#pragma once

#include "engine/assets/asset.h"
#include "engine/math/rect.h"

#include <optional>

class Camera;

/// The range of screen shapes that the game fills; outside it there are bars.
class CameraAspect : public Asset {
public:
    enum class eDimension { WIDTH, HEIGHT };

    static constexpr float DEFAULT_CAMERA_WIDTH = 768.0f;

    [[nodiscard]] bool ChangeOrthographicSize() const { return m_ChangeOrthographicSize; }
    [[nodiscard]] eDimension FitTo() const { return m_FitTo; }
    [[nodiscard]] float FixedCameraWidth() const { return m_FixedCameraWidth; }
    /// The smaller and the larger limit of width over height.
    [[nodiscard]] std::pair<float, float> Get() const;

    void Describe(Fields& fields) override;

private:
    bool m_ChangeOrthographicSize = true;
    Vector2 m_ScreenSizeTallest{1, 1};
    Vector2 m_ScreenSizeWidest{1, 1};
    eDimension m_FitTo = eDimension::WIDTH;
    float m_FixedCameraWidth = DEFAULT_CAMERA_WIDTH;
};

/// Fits cameras to the screen. Without the aspect asset it leaves them alone.
class CameraSizeCalculator {
public:
    static constexpr std::string_view CAMERA_ASPECT_PATH = "Prefabs/Cameras/CameraAspect";

    void CalculateAspect();
    void ApplyAspect(Camera& camera) const;

private:
    std::shared_ptr<CameraAspect> m_AspectLimits;
    std::optional<float> m_OrthographicSize;
    float m_AspectRatio = 0.0f;
    Rect m_ViewPort;
};
