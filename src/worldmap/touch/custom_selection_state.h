#pragma once

#include "core/timing/timer.h"
#include "worldmap/touch/selection_state.h"

class GPSArrow;

/// Shows the way to a held child's wished booth with its beam and the arrow, follows a child only while it walks, and
/// brings the camera back to the nearest one when none is in view.
class CustomSelectionState : public SelectionState {
public:
    void OnBegin() override;
    void OnTouchBegan(const TouchEvent& touchEvent) override;
    void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override { m_NearestCharacterTimer.Update(); }

    [[nodiscard]] bool ShouldCameraFollowEntity(const Entity* entity) const override;
    void SetSelectedState() override;
    void SetUnSelectedState() override;

    /// The beam of the booth that the character wishes for.
    virtual void ShowMiniGameActivityBeam(Entity& entity);
    /// The touch position is not used.
    virtual void SetGPSOnCharacter(Vector3 touchPosition, Entity& entity);
    virtual void StopGPS();
    virtual void FindClosestCharacter();
    [[nodiscard]] virtual bool IsCharacterInViewport() const;

private:
    static constexpr float NEAREST_CHARACTER_SECONDS = 5.0f;

    Ref<GPSArrow> m_GPSArrow;
    Timer m_NearestCharacterTimer{NEAREST_CHARACTER_SECONDS};
    StateKey m_LastEntityState;
};
