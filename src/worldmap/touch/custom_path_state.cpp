#include "worldmap/touch/custom_path_state.h"

#include "engine/scene/fields.h"
#include "worldmap_inhabitants/wishes/gps_arrow.h"

void CustomPathState::Describe(Fields& fields) {
    PathState::Describe(fields);
    fields.Add("m_GPSArrow", m_GPSArrow);
}

void CustomPathState::OnTouchMove(const TouchEvent& touchEvent) {
    PathState::OnTouchMove(touchEvent);
    if (m_GPSArrow) {
        m_GPSArrow->UpdateScreenCenterPosition();
    }
}

void CustomPathState::OnTouchEnded(const TouchEvent& touchEvent) {
    PathState::OnTouchEnded(touchEvent);
    if (m_GPSArrow) {
        m_GPSArrow->StopArrow();
    }
}
