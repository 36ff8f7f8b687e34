#pragma once

#include "engine/scene/component.h"

class ClipPlayer;
class Entity;
class OrvikSprite;

/// While a child's path is drawn, points at the booth of its wish: from a ring round the screen's middle when the
/// booth is off screen, or hovering and bobbing over it when it is in view. The booth's icon stays upright.
class GPSArrow : public Component {
public:
    static constexpr float EDGE_THRESHOLD = 130.0f;
    static constexpr float RAYCAST_DISTANCE_THRESHOLD = 90.0f;
    static constexpr float RADIUS = 250.0f;
    static constexpr float Z_POSITION = -52.0f;
    static constexpr int CAMERA_EDGE_PLANE_LAYER = 15;
    static constexpr float HEIGHT_ONTO_TARGET = 100.0f;
    static constexpr float ARROW_SPEED = 600.0f;
    static constexpr float ARROW_ROTATION_SPEED = 250.0f;
    static constexpr const char* ARROW_POINTING_ANIMATION_NAME = "GPSArrow";
    static constexpr float NEAR_TARGET_DISTANCE = 5.0f;
    static constexpr float POINTING_DOWN = 270.0f;

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    [[nodiscard]] SceneObject* ArrowContainer() const { return m_ArrowContainer; }

    /// The target must be a booth.
    virtual void StartArrow(Entity& targetEntity);
    virtual void UpdateScreenCenterPosition();
    virtual void StopArrow();

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void SetTargetPosition();
    virtual void SetIcon();
    virtual void SetPosition();
    virtual void OnRaycastHit(Vector3 hitPoint);
    virtual void OnRaycastMiss();
    virtual void PlayAnimation();
    virtual void StopAnimation();
    virtual void SetIconRotation();
    [[nodiscard]] virtual bool IsNearTarget() const;
    [[nodiscard]] virtual float CalculateX(Vector3 hitPoint) const;
    [[nodiscard]] virtual float CalculateY(Vector3 hitPoint) const;
    [[nodiscard]] virtual Vector2 LimitToRadius(Vector2 unlimitedPosition) const;

private:
    [[nodiscard]] Vector3 HoverPoint() const;
    [[nodiscard]] Vector3 CameraPosition() const;
    [[nodiscard]] float CameraSize() const;
    [[nodiscard]] float CameraAspect() const;
    void MoveContainerTowards(Vector3 place);
    void TurnContainerTowards(float degrees);

    Ref<SceneObject> m_ArrowContainer;
    Ref<OrvikSprite> m_MiniGameIcon;
    Ref<ClipPlayer> m_Animation;
    bool m_IsActive = false;
    Vector3 m_ScreenCenterPosition;
    Ref<Transform> m_Target;
    Vector3 m_TargetPosition;
    std::string m_MiniGameEntityId;
    bool m_IsPlayingAnimation = false;
    bool m_IsVisible = false;
};
