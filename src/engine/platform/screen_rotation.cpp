/*
 * Works out the screen's orientation from how the device is held: a change of any input but a
 * forced orientation reruns one check.
 */
#include "engine/platform/screen_rotation.h"

#include "engine/base/per_app.h"

ScreenRotation& ScreenRotation::Current() {
    return PerApp<ScreenRotation>::Get();
}

void ScreenRotation::SetHeld(std::optional<eScreenOrientation> held) {
    m_Held = held;
    FollowDevice();
}

void ScreenRotation::RotateAutomatically() {
    m_IsAutomatic = true;
    FollowDevice();
}

void ScreenRotation::SetAllowed(std::set<eScreenOrientation> allowed) {
    m_Allowed = std::move(allowed);
    FollowDevice();
}

void ScreenRotation::Force(eScreenOrientation orientation) {
    m_IsAutomatic = false;
    m_Orientation = orientation;
}

void ScreenRotation::FollowDevice() {
    // Flat or held a disallowed way, the screen keeps its last orientation, even one no longer
    // allowed.
    if (m_IsAutomatic && m_Held && m_Allowed.contains(*m_Held)) {
        m_Orientation = *m_Held;
    }
}
