#pragma once

#include "core/state/context.h"

namespace WorldMap::Camera {

enum class eStateId {
    LOADING_STATE,
    FOLLOWPATH_STATE,
    SNAPTOPOSITION_STATE,
    ANIMATION_STATE,
    MOVETOPOSITION_STATE,
    FOLLOWOBJECT_STATE,
    CAMERASEQUENCE_STATE
};

} // namespace WorldMap::Camera

/// Late in each frame it eases the zoom, shows the look-at point at the look-from point and keeps the view on the map.
/// A zoom ratio of 0 is zoomed in, and 1 is zoomed out.
class CameraContext : public Context {
public:
    static constexpr float TARGET_ORTHOGRAPHIC_SIZE = 384.0f;
    static constexpr float TARGET_ORTHOGRAPHIC_SIZE_ZOOMED_OUT = 738.0f;
    static constexpr float ZOOM_THRESHOLD = 1.0f;
    static constexpr Vector3 VIEWPORT_CENTER{0.5f, 0.5f, 0.0f};

    void Describe(Fields& fields) override;

    /// Asking for the move that is running restarts it: ending it would wipe the target it has just been given.
    void SetCurrentState(const StateKey& stateId) override;

    template <class T>
    [[nodiscard]] T& StateAs(WorldMap::Camera::eStateId id) const {
        return *Ref<T>(dynamic_cast<T*>(GetState(id)));
    }
    [[nodiscard]] bool IsIn(WorldMap::Camera::eStateId id) const;

    [[nodiscard]] float ZoomedInOrthographicSize() const { return m_OrthographicSize; }
    [[nodiscard]] float ZoomedOutOrthographicSize() const { return m_ZoomedOutOrthographicSize; }
    /// Where the zoom is heading.
    [[nodiscard]] float ZoomRatio() const { return m_ZoomRatio; }
    [[nodiscard]] float ZoomSpeed() const { return m_ZoomSpeed; }
    [[nodiscard]] float ZoomRatioToOrthographicSize(float zoomRatio) const;
    /// To two decimals.
    [[nodiscard]] float OrthographicSizeToZoomRatio(float orthographicSize) const;
    /// The nearest centre at which a view of that size lies wholly on the map.
    [[nodiscard]] static Vector3 ClampToWorldMap(Vector3 position, float orthographicSize);

    virtual void Zoom(float zoomRatio, float zoomSpeed);
    /// At once, without easing.
    virtual void SetCameraZoomRatio(float zoomRatio, bool activateDelegate);

    Vector3 m_WorldLookAtPosition;
    Vector3 m_ViewportLookFromPosition = VIEWPORT_CENTER;
    /// With the ratio and the speed.
    Event<float, float> m_OnZoomStart;
    // Each is called once, and cleared.
    Callback<> m_OnZoomInDone;
    Callback<> m_OnZoomOutDone;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

    [[nodiscard]] virtual float InitialZoomRatio() const;
    virtual void ZoomCamera();
    virtual void MoveCamera();
    virtual void ClampCamera();
    virtual void DoZoomCallbacks();

private:
    float m_OrthographicSize = TARGET_ORTHOGRAPHIC_SIZE;
    float m_ZoomedOutOrthographicSize = TARGET_ORTHOGRAPHIC_SIZE_ZOOMED_OUT;
    float m_ZoomRatio = 0.0f;
    float m_ZoomSpeed = 10.0f;
};
