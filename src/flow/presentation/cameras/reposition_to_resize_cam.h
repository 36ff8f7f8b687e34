#pragma once

#include "engine/scene/component.h"

#include <optional>

class Camera;

/// Keeps its object in place relative to what a camera sees, so that edge buttons follow the edges of any screen.
/// With `m_UseAbsolutePosition` it keeps its distance to the nearer edge; without, its coordinates scale with the view.
class RepositionToResizeCam : public Component {
public:
    enum class eAxis { X_AND_Y, X_ONLY, Y_ONLY };

    Event<> PositionUpdated;

    virtual void Refresh() { Refresh(false); }
    virtual void Refresh(bool forceReposition);
    void ForceRefresh() { Refresh(true); }
    void Reposition() { Reposition(m_ScreenWidth, m_ScreenHeight); }
    void Reposition(float screenWidth, float screenHeight);

    /// The share of the screen's width and height inside the safe area, with the larger inset of each axis taken on
    /// both sides.
    [[nodiscard]] static Vector2 GetSafeAreaRatiosForSymmetricInsets();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override { Refresh(); }

    virtual void Setup();
    [[nodiscard]] virtual Vector3 GetNewPosition(float screenWidth, float screenHeight) const;
    [[nodiscard]] virtual bool ShouldReposition() const { return true; }
    /// Width and height in world units of what the camera shows.
    [[nodiscard]] Vector2 CameraViewSize() const;
    /// The camera's view, less the safe area's insets where it respects them; none while there is no camera.
    [[nodiscard]] std::optional<Vector2> SafeViewSize();
    /// Takes the interface camera when none is set, or the one set is gone; false while there is none.
    bool FindCamera();
    /// Moves the object when the size differs from the one it was placed for, or when forced.
    void RepositionFor(Vector2 size, bool forceReposition);

    Ref<Camera> m_Camera;
    eAxis m_RepositionAxis = eAxis::X_AND_Y;
    Vector2 m_DefaultSize{1024, 768};
    float m_TweakOffset = 0.0f;
    bool m_UseAbsolutePosition = false;
    bool m_RespectSafeArea = false;
    float m_SafeAreaRatioX = 1.0f;
    float m_SafeAreaRatioY = 1.0f;
    float m_ScreenHeight = 0.0f;
    float m_ScreenWidth = 0.0f;
    Vector3 m_StartPosition;
    bool m_Initialized = false;
};
