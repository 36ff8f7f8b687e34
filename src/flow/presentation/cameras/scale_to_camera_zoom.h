#pragma once

#include "engine/scene/component.h"

/// Grows and shifts an overlay on the map as the camera zooms out, so that it stays readable.
class ScaleToCameraZoom : public Component {
public:
    /// In units a second, for progressive changes.
    static constexpr float SPEED = 1.0f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] Vector3 Approach(Vector3 current, Vector3 target) const;

    bool m_ProgressiveChanges = false;
    float m_Multiplier = 1.0f;
    Vector3 m_OffsetWhenFullZoomOut;
    Vector3 m_InitialLocalScale;
    Vector3 m_InitialLocalPosition;
};
