#pragma once

#include "engine/base/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;

enum class eCameraAvailability { NONE, FRONT, BACK, BOTH, UNSPECIFIED_LOCATION };
enum class eCustomPopupAlignment { BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT };

/// The game's side of the native utilities plug-in.
namespace Utils {

inline constexpr std::string_view DEBUG_TAG = "NativeUtilities";
inline constexpr std::string_view NATIVE_POPUP_BUTTON_NAME_SEPARATOR = "__-__";

std::string GetNativeApplicationName();
std::string GetNativeApplicationVersion();
std::string GetNativeApplicationShortVersion();
std::string GetVersionCode();
std::string GetApplicationRevision();
std::string GetVersionLabelString();

/// In bytes.
std::int64_t GetAvailableFreeSpace();
std::int64_t GetTotalDeviceSpace();
/// In whole megabytes.
double GetPreciseDeviceFreeSpace();
int GetDeviceFreeSpace();
double ConvertBytesToMegabytes(std::int64_t bytes);

std::string GetDeviceName();
std::string GetAndroidDeviceArchitecture();
int GetAndroidAPILevel();
std::string GetNativeSystemVersion();
std::string GetUserCountry();
/// In milliseconds.
std::int64_t GetDeviceUptime();
bool IsInternalDevice();
eCameraAvailability GetDeviceCameraAvailability();
bool IsPrimaryCameraAvailable();
bool DeviceHasMicrophone();
float GetDeviceVolume();
bool IsDeviceVolumeOff();
std::string GetDeviceAudioOutput();

/// Package names, parted by commas.
std::string GetInstalledApps();
bool IsAppInstalled(const std::string& urlScheme);
bool IsYouTubeAppOnDevice();

void OpenUrl(const std::string& url);
void OpenGoogleStore(const std::string& url);
/// Does nothing while offline.
void OpenStore(const std::string& appId, const std::string& url, bool appendGameNameToCT = false);
void OpenSettings();
void HideSystemUI();
void TriggerAndroidBackButton();

std::string PersistentDataPath();
std::string GetExternalStorageDirectory();
bool CreateLocalFile(const std::string& filePath, const std::string& fileName, const std::string& text);
std::string RetrieveLocalFile(const std::string& filePath, const std::string& fileName);
bool HasInternalFile(const std::string& filePath, const std::string& fileName);
std::string MoveFileFromApkToDisk(const std::string& fileName, const std::string& filePath,
                                  const std::string& destinationAbsolutePath);
std::string MoveFileFromObbToDisk(const std::string& fileName, const std::string& filePath,
                                  const std::string& destinationAbsolutePath);
bool FileExistsInStreamingAssets(const std::string& filename, bool addPrefix);
std::optional<std::vector<std::string>> GetAndroidAssets(const std::string& path);
/// Only on an internal device.
void ClearData();

/// The pressed button is reported to `nativePopupDelegate`, if one of its components is an INativePopupListener.
void ShowNativePopup(const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
                     const std::vector<std::string>& otherButtonTitles = {},
                     const SceneObject* nativePopupDelegate = nullptr, bool setCancelable = false);
/// Touches are ignored while it shows.
void ShowSpinner(bool show, bool useOverlay, const std::string& callbackObjectName);
/// Raised with `show` as `ShowSpinner` begins, before the plug-in is asked: the touch dispatcher listens.
Event<bool>& SpinnerShown();

// The rest belongs to other platforms: here the first two only say so in the log, and the others do nothing.
void RequestReview();
void SetApplicationIconBadgeNumber(int badgeNumber);
inline void OpenAmazonStore(const std::string&) {}
inline void CloseStore() {}
inline void SendLogsToConsole(std::string_view, std::string_view) {}
inline void ShowCustomPopup(eCustomPopupAlignment, const std::string&, const SceneObject*) {}
inline void DisableIdleTimer(bool) {}

} // namespace Utils
