#pragma once

#include "engine/scene/component.h"

class Camera;

/// Keeps four objects on the borders of what the map's camera sees.
class EdgePlanesMover : public Component {
public:
    static constexpr float Z_POSITION = -52.0f;

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    Ref<Camera> m_WorldMapCamera;
    Ref<Transform> m_LeftEdge;
    Ref<Transform> m_RightEdge;
    Ref<Transform> m_TopEdge;
    Ref<Transform> m_BottomEdge;
};
