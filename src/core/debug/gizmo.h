#pragma once

#include "core/timing/timer.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class Camera;
class PolygonCollider;

/// A shape that is drawn while the engine's debug lines are shown. Its delays wait out the global pause.
class Gizmo : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide(float hiddenTime = 0.5f);
    bool IsHidden() const { return m_HideTimer.IsStarted(); }
    void DestroyGizmo();
    /// Shared by every shape: cameras for which none is drawn.
    [[nodiscard]] static std::vector<Ref<Camera>>& IgnoredCameras();

    bool IsAutoDestroy = true;
    float AutoDestroyDelay = 1.0f;
    ::Color Color = ::Color::CLEAR;

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void Draw() const {}

private:
    Timer m_HideTimer;
    Timer m_AutoDestroyTimer;
};

class GizmoDot : public Gizmo {
public:
    void Describe(Fields& fields) override;

    float Radius = 5.0f;
    Vector3 Position;

protected:
    void Draw() const override;
};

class GizmoLine : public Gizmo {
public:
    void Describe(Fields& fields) override;

    Vector3 BeginPosition;
    Vector3 EndPosition;

protected:
    void Draw() const override;
};

class GizmoPolygon : public Gizmo {
public:
    void Describe(Fields& fields) override;

    Ref<PolygonCollider> Pollygon2D;

protected:
    void Draw() const override;
};
