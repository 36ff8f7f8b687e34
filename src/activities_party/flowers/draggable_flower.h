#pragma once

#include "activities_party/dragging/draggable_item.h"
#include "core/timing/timer.h"

class FlowerAnimator;
class OrvikSprite;
class BoxCollider;
class StepInactivityObject;

/// One flower of a patch. Picked, it grows in the hand; let go on the basket it takes a place there, anywhere else
/// it vanishes. Either way it grows back in its patch a little later.
class DraggableFlower : public DraggableItem {
public:
    static constexpr float FLOWER_PICKEDUP_Z_OFFSET = -20.0f;
    static constexpr float REGROWTH_DELAY = 5.0f;
    static constexpr float FORCED_REGROWTH_DELAY = 0.15f;
    static constexpr const char* PICKED_UP_SFX_PATH = "TDWLUMAGALA_SFX_Flowers_Picked";
    static constexpr float DRAG_SCALE_MULTIPLIER = 1.5f;
    static constexpr float SCALE_TRANSITION_DURATION = 0.25f;

    [[nodiscard]] const std::string& FlowerId() const { return m_FlowerId; }
    [[nodiscard]] StepInactivityObject* InactivityObject() const { return m_InactivityObject.Get(); }
    [[nodiscard]] virtual bool IsInsideEmptyZone() const { return m_IsInsideEmptyZone; }
    /// Whether it can be picked: grown, and not waiting to grow back.
    [[nodiscard]] bool IsTouchable() const;
    /// Takes the first free place of the basket that it is offered; false when the place is taken.
    virtual bool DropOnInZone(DraggableItemZone& zone);
    void HideAndRegrow(bool forced);

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnItemDragStart() override;
    void OnItemDragInsideZone(DraggableItemZone& zone) override;
    void OnItemDragOutsideZone() override;
    void OnItemDropInsideZone(DraggableItemZone& zone) override;
    void OnItemDropOutsideZone() override;
    void SnapToZoneAnchor(DraggableItemZone* zone) override;

private:
    void Hide();
    void SetIdleState();
    void ShowZoneHighlights();
    void Grow();
    void OnFlowerGrown();
    void SetColliderEnabled(bool enabled);

    Ref<OrvikSprite> m_Sprite;
    Ref<FlowerAnimator> m_Animator;
    Ref<StepInactivityObject> m_InactivityObject;
    std::string m_FlowerId;
    Timer m_RegrowthTimer{0.0f};
    Ref<BoxCollider> m_Collider;
    Vector3 m_InitialRotation;
    Vector3 m_InitialScale{1.0f, 1.0f, 1.0f};
    bool m_IsInsideZone = false;
    bool m_IsInsideEmptyZone = true;
    std::string m_InitialSpriteName;
    float m_InitialSpriteDepth = 0.0f;
};
