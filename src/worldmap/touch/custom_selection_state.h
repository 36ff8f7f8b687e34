#pragma once

#include "core/timing/timer.h"
#include "worldmap/touch/selection_state.h"

/// Follows a child only while it walks, and brings the camera back to the nearest one when none is in view.
class CustomSelectionState : public SelectionState {
public:
    void OnBegin() override;
    void OnTouchBegan(const TouchEvent& touchEvent) override;
    void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

protected:
    void OnUpdate() override { m_NearestCharacterTimer.Update(); }

    [[nodiscard]] bool ShouldCameraFollowEntity(const Entity* entity) const override;
    void SetSelectedState() override;
    void SetUnSelectedState() override;

    /// The beam of the booth that the character wishes for.
    virtual void ShowMiniGameActivityBeam(Entity& entity);
    virtual void FindClosestCharacter();
    [[nodiscard]] virtual bool IsCharacterInViewport() const;

private:
    static constexpr float NEAREST_CHARACTER_SECONDS = 5.0f;

    Timer m_NearestCharacterTimer{NEAREST_CHARACTER_SECONDS};
    StateKey m_LastEntityState;
};
