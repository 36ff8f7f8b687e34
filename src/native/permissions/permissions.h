#pragma once

#include <string>
#include <string_view>

#include "engine/math/bounds.h"

/// The system's run-time permissions, and the game's own note of each.
namespace Permissions {

enum class eMediaType { CAMERA, MIC, CONTACTS, LOCATION, PHONE, SENSORS, SMS, STORAGE, PHOTO };
enum class eStatusType { UNRESTRICTED = -1, UNKNOWN, GRANTED, DENIED, RESTRICTED };

inline constexpr std::string_view PERMISSION_CALLBACK_GRANTED = "GRANTED";
inline constexpr std::string_view PERMISSION_CALLBACK_DENIED = "DENIED";
inline constexpr std::string_view PERMISSION_CALLBACK_UNRESTRICTED = "UNRESTRICTED";
inline constexpr std::string_view ORVIK_STATUS_SAVE_KEY_SUFFIX = "_ORVIK_PERMISSION_STATUS";

/// GRANTED or UNKNOWN: Android does not tell a refusal from a question never asked.
eStatusType GetDeviceStatus(eMediaType mediaType);
/// The answer, one of the three callback texts, comes on a later frame to the object's described method of that name.
void RequestPermission(eMediaType mediaType, const std::string& callbackObjectName,
                       const std::string& callbackFunctionName);
bool AreRequiredPermissionsGranted();
/// Android has no such page.
inline void GoToPrivacySettings() {}

eStatusType GetOrvikStatus(eMediaType mediaType);
void SetOrvikStatus(eMediaType mediaType, eStatusType statusType);

/// Where the system's dialog and its confirm button appear, in world units.
Bounds NativePopupBounds();
Bounds NativeOkButtonBounds();

} // namespace Permissions
