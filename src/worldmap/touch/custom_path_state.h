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

protected:
    /// A finger on a booth, or a step from its entrance, points at it, and does not scroll it away, unless it is drawn
    /// to the screen's very edge.
    [[nodiscard]] bool LeadsOnFrom(Vector2 screenPosition) const override;

private:
    void LeadIntoBoothAt(Vector2 fingerPosition);

    Ref<GPSArrow> m_GPSArrow;
};
