#pragma once

#include "activities_party/dragging/draggable_item.h"

class BalloonAnimator;

/// A pumped balloon that the child carries to its place in the bouquet. Let go elsewhere, it does not fly home: it
/// loses its air and zigzags away.
class BalloonDraggableItem : public DraggableItem {
public:
    static constexpr Vector3 ANIMATION_OFFSET{0.0f, -66.0f, 0.0f};
    static constexpr float SNAP_TO_ANCHOR_TIME = 1.0f;

    /// Run when the balloon that was let go outside its place has flown away.
    Event<> m_OnReleasedOutsideZoneAnimationComplete;
    void SetOnReleasedOutsideZoneAnimationComplete(const Callback<>& callback);

    void Describe(Fields& fields) override;

protected:
    void OnItemDropOutsideZone() override;
    void SnapToZoneAnchor(DraggableItemZone* zone) override;

private:
    void OnFlownAway();
    void OnSnapUpdated(float ratio);

    Ref<BalloonAnimator> m_BalloonAnimator;
    Ref<SceneObject> m_ZoneAnchor;
};
