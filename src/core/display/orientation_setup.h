#pragma once

#include "engine/scene/component.h"

/// Limits the ways up that the screen may turn, and snaps it into one of them.
class OrientationSetup : public Component {
public:
    enum class Orientation {
        LandscapeBoth,
        PortraitBoth,
        All,
        LandscapeLeft,
        LandscapeRight,
        Portrait,
        PortraitUpsideDown,
    };

    /// In the plug-in's own numbering.
    static int GetScreenOrientation();

    void Describe(Fields& fields) override;

    void SetAllowedOrientation(Orientation allowedOrientation);
    void UpdateOrientation();

protected:
    void OnCreate() override;

private:
    static Routine ReleaseRotation();

    Orientation m_AllowedOrientation = Orientation::LandscapeBoth;
    RoutineHandle m_Release;
};
