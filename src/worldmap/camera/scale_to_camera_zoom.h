#pragma once

#include "engine/scene/component.h"

class CameraContext;

/// Grows and shifts an overlay on the map as the camera zooms out, so that it stays readable.
class ScaleToCameraZoom : public Component {
public:
    /// In units a second, for progressive changes.
    static constexpr float SPEED = 1.0f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

    virtual void UpdatePositionProgressively();
    virtual void UpdateScaleProgressively();
    virtual void UpdatePosition();
    virtual void UpdateScale();

private:
    [[nodiscard]] float Zoom() const;
    [[nodiscard]] Vector3 TargetPosition() const;
    [[nodiscard]] Vector3 TargetScale() const;

    bool m_ProgressiveChanges = false;
    float m_Multiplier = 1.0f;
    Vector3 m_OffsetWhenFullZoomOut;
    Ref<CameraContext> m_CameraContext;
    Vector3 m_InitialLocalScale;
    Vector3 m_InitialLocalPosition;
};
