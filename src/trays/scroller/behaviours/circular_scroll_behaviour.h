/*
 * Adapts the coasting scroll to a wheel by overriding how drags, automatic steps, end checks and
 * container changes work, so that distances become angles. Touch release and the slowing of a
 * coast stay with MomentumScrollBehaviour.
 */
#pragma once

#include "trays/scroller/behaviours/momentum_scroll_behaviour.h"

class CircularScrollItemController;

/// Turns a wheel of containers. A position offset here is one step's displacement, and a speed is per frame.
class CircularScrollBehaviour : public MomentumScrollBehaviour {
public:
    explicit CircularScrollBehaviour(CircularScrollItemController& wheel);

    void ResetBounds() override;
    bool OnScrollTouchStart(ScrollTouchController& touchArea) override;
    void OnScrollTouchMoved(ScrollTouchController& touchArea) override;

protected:
    void StartScrollMomentum(ScrollTouchController& touchArea) override;
    void Scroll() override;
    void CheckScrollEnd() override;
    void SnapToSelectedComponent() override;
    bool CanMove(Vector3 positionOffset, bool upwards) override;
    void MoveItemContainersByPositionOffset(Vector3 positionOffset) override;
    void SwitchItemContainers(Vector3 positionOffset, bool upwards) override;
    /// 1 for counter-clockwise.
    [[nodiscard]] int GetDirection(Vector3 positionOffset) const;

private:
    // Dereferences without a check, so the wheel must exist whenever this behaviour runs.
    [[nodiscard]] CircularScrollItemController& Wheel() const { return *m_CircularScrollItemController; }
    [[nodiscard]] Vector3 AutomaticStep() const;
    [[nodiscard]] float ArcOf(Vector3 positionOffset) const;

    // The same object that the base receives as its scroller, kept under its own type for the
    // wheel's angle and index functions.
    Ref<CircularScrollItemController> m_CircularScrollItemController;
};
