#pragma once

#include "worldmap/touch/touch_state.h"

/// The map at rest under a finger, which becomes a drag once it has moved far enough.
class SelectionState : public TouchState {
public:
    void OnTouchBegan(const TouchEvent& touchEvent) override;
    void OnMoveThresholdExceeded(Vector3 lastWorldPosition, Vector3 newWorldPosition) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;
};
