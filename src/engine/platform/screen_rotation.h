#pragma once

#include <optional>
#include <set>

enum class eScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

/// Which way up the screen may be, and is. A desktop is never held any way up, and its window keeps its shape.
class ScreenRotation {
public:
    static ScreenRotation& Current();

    eScreenOrientation Orientation() const { return m_Orientation; }
    /// Nothing while the device lies flat.
    std::optional<eScreenOrientation> Held() const { return m_Held; }
    void SetHeld(std::optional<eScreenOrientation> held);

    /// Lets the screen follow the device, among the allowed orientations.
    void RotateAutomatically();
    void SetAllowed(std::set<eScreenOrientation> allowed);
    /// Until the next `RotateAutomatically`.
    void Force(eScreenOrientation orientation);

private:
    void FollowDevice();

    eScreenOrientation m_Orientation = eScreenOrientation::LandscapeLeft;
    std::optional<eScreenOrientation> m_Held;
    std::set<eScreenOrientation> m_Allowed{eScreenOrientation::LandscapeLeft, eScreenOrientation::LandscapeRight};
    bool m_IsAutomatic = true;
};
