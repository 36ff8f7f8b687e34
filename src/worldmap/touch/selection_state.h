#pragma once

#include "worldmap/touch/touch_state.h"

class DynamicEntityContext;
class Entity;

/// The map at rest. A finger selects what it lands on, and once it moves either draws that entity's path or drags.
class SelectionState : public TouchState {
public:
    static constexpr float CAMERA_SPEED_MODIFIER = 3.0f;

    void UpdateState() override;
    void OnTouchBegan(const TouchEvent& touchEvent) override;
    void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

protected:
    [[nodiscard]] virtual bool ShouldCameraFollowEntity(const Entity* entity) const { return entity != nullptr; }
    virtual void SetSelectedState();
    virtual void SetUnSelectedState();

    /// Null unless the finger came down on a walking entity.
    [[nodiscard]] DynamicEntityContext* TouchedWalkerContext() const;

    bool m_ShouldMoveCameraToCharacter = false;
    Ref<Entity> m_TargetEntity;
};
