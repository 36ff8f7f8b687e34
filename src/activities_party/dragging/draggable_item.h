#pragma once

#include "activities_party/dragging/draggable_item_zone.h"
#include "core/observer/subject.h"
#include "input_ui/touch/touchable_component.h"

/// Something the child carries to a zone. Let go in a target zone it glides onto the anchor, and anywhere else it
/// flies home. Its observers hear each step as an eState.
class DraggableItem : public Subject, public ITouchable {
public:
    enum class eState {
        DRAG_START,
        DRAG_MOVED_INSIDE_ZONE,
        DRAG_MOVED_OUTSIDE_ZONE,
        DRAG_ENDED_INSIDE_ZONE,
        DRAG_ENDED_OUTSIDE_ZONE,
        DRAG_ENDED_INSIDE_OTHER_ZONE,
        DRAG_MOVED_INSIDE_OTHER_ZONE,
        SNAPPED_TO_ZONE_ANCHOR,
        BACK_TO_INITAL,
    };
    using Zones = std::vector<Ref<DraggableItemZone>>;

    static constexpr float DRAG_Z_DEPTH = -20.0f;
    static constexpr float FALL_ACCELERATION = 2500.0f;

    [[nodiscard]] bool AllowDragging() const { return m_AllowDragging; }
    void SetAllowDragging(bool isAllowed) { m_AllowDragging = isAllowed; }
    [[nodiscard]] Vector3 InitialPosition() const { return m_InitialPosition; }
    void SetInitialPosition(Vector3 position) { m_InitialPosition = position; }
    Zones& TargetZones() { return m_TargetZones; }
    Zones& IncorrectTargetZone() { return m_IncorrectTargetZone; }

    virtual void MoveBackToStartPosition();
    virtual void MoveBackToStartPosition(float speed);
    virtual void ResetInitialPosition();
    /// One frame of a fall to the rest height.
    virtual void DropItem();
    /// The first target zone that it is in, which becomes the current one.
    DraggableItemZone* GetInsideZoneCollider();
    void UnregisterTouchComponent() { m_TouchableComponent = nullptr; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void OnItemDragStart();
    virtual void OnItemDragInsideZone(DraggableItemZone& zone);
    virtual void OnItemDragOutsideZone();
    virtual void OnItemDropInsideZone(DraggableItemZone& zone);
    virtual void OnItemDropOutsideZone();
    virtual void OnMovingBackToInitialPosition();
    virtual void OnBackToInitialPosition();
    virtual void OnItemDragInsideWrongZone();
    virtual void OnItemDropInsideWrongZone();
    virtual void SnapToZoneAnchor(DraggableItemZone* zone);
    virtual void OnSnappedToZoneAnchor();

    float m_SnapToAnchorSpeed = 400.0f;
    /// The zone that it was last in; leaving does not clear it.
    Ref<DraggableItemZone> m_CurrentZone;

private:
    [[nodiscard]] DraggableItemZone* FindZone(const Zones& zones) const;
    DraggableItemZone* EnterZone(const Zones& zones);
    void TrackTargetZones();

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    Ref<SceneObject> m_CollisionPoint;
    bool m_HandleMultiTouch = true;
    Zones m_TargetZones;
    Zones m_IncorrectTargetZone;
    float m_MoveBackToStartPositionSpeed = 800.0f;

    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    Vector3 m_InitialPosition;
    bool m_AllowDragging = true;
    float m_FallSpeed = 0.0f;
};
