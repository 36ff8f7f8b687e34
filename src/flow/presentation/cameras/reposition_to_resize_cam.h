#pragma once

#include "engine/scene/component.h"

class Camera;

/// Keeps its object in place relative to what a camera sees. With `m_UseAbsolutePosition` it keeps its distance to
/// the nearer edge; without, its coordinates scale with the view.
class RepositionToResizeCam : public Component {
public:
    enum class eAxis { X_AND_Y, X_ONLY, Y_ONLY };

    Event<> PositionUpdated;

    virtual void Refresh(bool forceReposition = false);
    void ForceRefresh() { Refresh(true); }
    void Reposition() { Reposition(m_VisibleSize); }
    void Reposition(Vector2 visibleSize);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    virtual void Setup();
    [[nodiscard]] virtual Vector3 GetNewPosition(Vector2 visibleSize) const;
    [[nodiscard]] virtual bool ShouldReposition() const { return true; }
    [[nodiscard]] Vector2 CameraViewSize() const;

    Ref<Camera> m_Camera;
    eAxis m_RepositionAxis = eAxis::X_AND_Y;
    Vector2 m_DefaultSize{1024, 768};
    float m_TweakOffset = 0.0f;
    bool m_UseAbsolutePosition = false;
    bool m_RespectSafeArea = false;
    Vector2 m_VisibleSize;
    std::optional<Vector3> m_StartPosition;
};
