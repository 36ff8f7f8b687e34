#pragma once

#include "engine/scene/component.h"

class Camera;

/// Enlarges its object, once, by how far the screen's shape is from the one it was designed for.
class ScaleToResolution : public Component {
public:
    /// The edge that stays in place.
    enum class AnchorPos { NONE, LEFT, RIGHT, BOTTOM, TOP };
    enum class ScaleType { ALL, WIDTH_ONLY, HEIGHT_ONLY };

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Vector3 AnchorDirection() const;

    Vector2 m_DefaultSize{1024.0f, 768.0f};
    AnchorPos m_Anchor = AnchorPos::NONE;
    ScaleType m_ScaleType = ScaleType::ALL;
    Ref<Camera> m_CameraToUse;
    float m_ScaleRatio = 1.0f;
};
