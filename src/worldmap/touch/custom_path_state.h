#pragma once

#include "worldmap/touch/path_state.h"

class GPSArrow;

/// Draws the walk path, and keeps the arrow to the wished booth in step with the view while it is drawn. A walk that
/// the finger ends on a booth, or near its entrance, goes into the booth.
class CustomPathState : public PathState {
public:
    void OnTouchMove(const TouchEvent& touchEvent) override;
    void OnTouchEnded(const TouchEvent& touchEvent) override;

    void Describe(Fields& fields) override;

private:
    void LeadIntoBoothAt(Vector2 fingerPosition);

    Ref<GPSArrow> m_GPSArrow;
};
