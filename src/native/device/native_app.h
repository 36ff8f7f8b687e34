#pragma once

#include <string>

class Component;

namespace NativeApp {

enum class AuthorizationStatus { NotDetermined, Restricted, Denied, Authorized };

/// The native side will send opened links to the component's object.
void SetListener(const Component& component);

// Android asks for the camera through `Permissions`.
inline AuthorizationStatus GetCameraAuthorizationStatus() {
    return AuthorizationStatus::NotDetermined;
}
inline void AskForCameraAuthorization() {}

} // namespace NativeApp

/// Android routes sound by itself, so there is nothing to control.
namespace NativeAudio {

inline void Init() {}
inline void Close() {}
inline void ForceSpeaker() {}
inline void SetRingSilentSwitch(bool) {}
inline bool AreHeadphonesPluggedIn() {
    return false;
}

} // namespace NativeAudio

namespace NativeLocale {

/// The language's code when the device names no country.
std::string GetCountryCode();

} // namespace NativeLocale
