/*
 * Bridges the game to the Android permission plugin and keeps the game's own note of each
 * permission in the save data. The device status comes fresh from the plugin on each call, while
 * the Orvik status is what SetOrvikStatus last saved; neither updates the other.
 */
#include "native/permissions/permissions.h"

#include "engine/base/enum_names.h"
#include "engine/platform/plugins.h"
#include "persistence/save/save_manager.h"

namespace Permissions {
namespace {

constexpr PluginClass PLUGIN("com.Permissions.Permissions");
constexpr Bounds IPAD_WINDOW_BOUNDS = {.center = {0.55f, 0.2f, 0.0f}, .size = {269.99f, 126.3f, 1.0f}};
constexpr Bounds IPAD_BUTTON_BOUNDS = {.center = {68.2f, -40.4f, 0.0f}, .size = {135.4f, 44.6f, 1.0f}};

// The key is built from the enumerator's name, so STORAGE is kept under
// "STORAGE_ORVIK_PERMISSION_STATUS". Renaming an enumerator would orphan the notes already saved.
std::string StatusKey(eMediaType mediaType) {
    return EnumName(mediaType).append(ORVIK_STATUS_SAVE_KEY_SUFFIX);
}

} // namespace

eStatusType GetDeviceStatus(eMediaType mediaType) {
    // The media type crosses to the plugin as its number, CAMERA as 0 and STORAGE as 7, so the
    // order of the enumerators must not change.
    const bool isGranted = PLUGIN.Call<bool>("CheckPermission", static_cast<int>(mediaType));
    return isGranted ? eStatusType::GRANTED : eStatusType::UNKNOWN;
}

void RequestPermission(eMediaType mediaType, const std::string& callbackObjectName,
                       const std::string& callbackFunctionName) {
    PLUGIN.Call("RequestPermission", static_cast<int>(mediaType), callbackObjectName, callbackFunctionName);
}

bool AreRequiredPermissionsGranted() {
    return PLUGIN.Call<bool>("AreRequiredPermissionsGranted");
}

// A permission without a saved note reads as UNKNOWN. The note is stored as a number, so the
// values of eStatusType must stay as they are too.
eStatusType GetOrvikStatus(eMediaType mediaType) {
    const int unknown = static_cast<int>(eStatusType::UNKNOWN);
    return static_cast<eStatusType>(SaveManager::Instance().Load(StatusKey(mediaType), unknown));
}

void SetOrvikStatus(eMediaType mediaType, eStatusType statusType) {
    SaveManager::Instance().Save(StatusKey(mediaType), static_cast<int>(statusType));
}

Bounds NativePopupBounds() {
    return IPAD_WINDOW_BOUNDS;
}

Bounds NativeOkButtonBounds() {
    return IPAD_BUTTON_BOUNDS;
}

} // namespace Permissions
