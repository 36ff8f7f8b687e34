#pragma once

#include "engine/scene/component.h"

/// Makes a layer look far away, by letting it follow the map's camera a part of the way.
class ParallaxFX : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_MaximumDeltaX = 500.0f;
    float m_MaximumDeltaY = 200.0f;
    float m_MaximumCameraDeltaX = 2063.83f;
    float m_MaximumCameraDeltaY = 767.9999f;
    Vector3 m_InitialPosition;
};
