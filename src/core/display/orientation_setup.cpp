/*
 * Turns the setting into a set of permitted orientations, hands it to the shared ScreenRotation,
 * and forces one of them when the screen is in none. A routine then returns the screen to
 * automatic turning after a short hold. This runs on creation and again whenever the setter
 * changes the setting. The static query goes to the plug-in and takes no part in it.
 */
#include "core/display/orientation_setup.h"

#include "engine/platform/plugins.h"
#include "engine/platform/screen_rotation.h"
#include "engine/scene/fields.h"

namespace {

constexpr PluginClass ORIENTATION_INFO{"com.Core.OrientationInfo"};
constexpr float RELEASE_SECONDS = 2.0f;

/// The first of each set is the one to snap to.
std::set<eScreenOrientation> AllowedBy(OrientationSetup::Orientation setting) {
    using enum eScreenOrientation;
    using Setting = OrientationSetup::Orientation;
    switch (setting) {
    case Setting::LandscapeBoth:
        return {LandscapeLeft, LandscapeRight};
    case Setting::PortraitBoth:
        return {Portrait, PortraitUpsideDown};
    case Setting::LandscapeLeft:
        return {LandscapeLeft};
    case Setting::LandscapeRight:
        return {LandscapeRight};
    case Setting::Portrait:
        return {Portrait};
    case Setting::PortraitUpsideDown:
        return {PortraitUpsideDown};
    case Setting::All:
        break;
    }
    return {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown};
}

} // namespace

int OrientationSetup::GetScreenOrientation() {
    return ORIENTATION_INFO.Call<int>("GetScreenOrientation");
}

void OrientationSetup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_AllowedOrientation", m_AllowedOrientation);
}

void OrientationSetup::SetAllowedOrientation(Orientation allowedOrientation) {
    m_AllowedOrientation = allowedOrientation;
    UpdateOrientation();
}

void OrientationSetup::UpdateOrientation() {
    // A release left over from an earlier call would cut this call's hold short: after a second
    // call 1.5 seconds later, it would come in 0.5 seconds instead of 2.
    m_Release.Stop();
    const std::set<eScreenOrientation> allowed = AllowedBy(m_AllowedOrientation);
    ScreenRotation& screen = ScreenRotation::Current();
    screen.SetAllowed(allowed);
    // This already turns the screen when the device is held in an allowed way.
    screen.RotateAutomatically();
    if (!allowed.contains(screen.Orientation())) {
        // A std::set is sorted, so this is the allowed orientation with the lowest enumerator
        // value, whatever order AllowedBy lists them in.
        screen.Force(*allowed.begin());
    }
    // Also started when nothing was forced; the routine then just asks for automatic turning once
    // more.
    m_Release = StartRoutine(ReleaseRotation());
}

void OrientationSetup::OnCreate() {
    UpdateOrientation();
}

Routine OrientationSetup::ReleaseRotation() {
    co_await Seconds(RELEASE_SECONDS);
    ScreenRotation::Current().RotateAutomatically();
}
