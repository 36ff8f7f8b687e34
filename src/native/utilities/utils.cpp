/*
 * Gathers the game's small requests to the Android system behind plain functions. Most pass
 * straight through to one Java plugin class, and alerts go to a second one. The rest guard those
 * calls against empty arguments, convert units or derive one answer from another. The module keeps
 * no state of its own beyond the spinner event.
 */
#include "native/utilities/utils.h"

#include "core/extensions/path_helper.h"
#include "core/logging/deorvik.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/folders.h"
#include "engine/platform/plugins.h"
#include "engine/platform/system_opener.h"
#include "native/device/device.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/utilities/native_popup_proxy.h"

namespace Utils {
namespace {

constexpr PluginClass PLUGIN("com.NativeUtilities.Utils.Utils");
constexpr PluginClass POPUP_PLUGIN("com.NativeUtilities.NativePopup.NativePopup");
constexpr std::int64_t BYTES_PER_MEGABYTE = 1'048'576;

} // namespace

std::string GetNativeApplicationName() {
    return PLUGIN.Call<std::string>("GetApplicationName");
}

std::string GetNativeApplicationVersion() {
    return PLUGIN.Call<std::string>("GetApplicationVersion");
}

std::string GetVersionCode() {
    return PLUGIN.Call<std::string>("GetApplicationVersionCode");
}

// In bytes; the storage check at startup compares it directly with the required number of bytes.
// The megabyte versions below are derived from it.
std::int64_t GetAvailableFreeSpace() {
    return PLUGIN.Call<std::int64_t>("GetDeviceFreeSpace");
}

std::int64_t GetTotalDeviceSpace() {
    return PLUGIN.Call<std::int64_t>("GetTotalDeviceSpace");
}

std::string GetDeviceName() {
    return PLUGIN.Call<std::string>("GetDeviceName");
}

std::string GetAndroidDeviceArchitecture() {
    return PLUGIN.Call<std::string>("GetDeviceArchitecture");
}

int GetAndroidAPILevel() {
    return PLUGIN.Call<int>("GetDeviceAPILevel");
}

std::string GetNativeSystemVersion() {
    return PLUGIN.Call<std::string>("GetDeviceAPICodename");
}

std::string GetUserCountry() {
    return PLUGIN.Call<std::string>("getUserCountry");
}

std::int64_t GetDeviceUptime() {
    return PLUGIN.Call<std::int64_t>("GetDeviceUptime");
}

bool IsPrimaryCameraAvailable() {
    return PLUGIN.Call<bool>("CheckIfPrimaryCameraAvailable");
}

bool DeviceHasMicrophone() {
    return PLUGIN.Call<bool>("DeviceHasMicrophone");
}

float GetDeviceVolume() {
    return PLUGIN.Call<float>("GetDeviceVolume");
}

std::string GetDeviceAudioOutput() {
    return PLUGIN.Call<std::string>("GetDeviceAudioSource");
}

std::string GetInstalledApps() {
    return PLUGIN.Call<std::string>("GetInstalledApps");
}

bool IsYouTubeAppOnDevice() {
    return PLUGIN.Call<bool>("IsYouTubeAppOnDevice");
}

std::string PersistentDataPath() {
    return PLUGIN.Call<std::string>("PersistentDataPath");
}

std::string GetExternalStorageDirectory() {
    return PLUGIN.Call<std::string>("GetExternalStorageDirectory");
}

void OpenSettings() {
    PLUGIN.Call("OpenSettings");
}

void HideSystemUI() {
    PLUGIN.Call("HideSystemUI");
}

void TriggerAndroidBackButton() {
    PLUGIN.Call("TriggerAndroidBackButton");
}

// Android has no separate short version here, so this is the same text as the full one.
std::string GetNativeApplicationShortVersion() {
    return GetNativeApplicationVersion();
}

std::string GetApplicationRevision() {
    return GetVersionCode();
}

// Version "1.2" with code "34" gives "1.2 34".
std::string GetVersionLabelString() {
    return GetNativeApplicationVersion() + " " + GetVersionCode();
}

// Whole megabytes in spite of the double: the integer division drops the rest, so 1'572'864 bytes
// give 1.0, not 1.5.
double GetPreciseDeviceFreeSpace() {
    const std::int64_t wholeMegabytes = GetAvailableFreeSpace() / BYTES_PER_MEGABYTE;
    return static_cast<double>(wholeMegabytes);
}

// Also in megabytes. The limit is applied before the cast, because converting a double beyond the
// range of int is undefined behaviour.
int GetDeviceFreeSpace() {
    return static_cast<int>(std::min<double>(GetPreciseDeviceFreeSpace(), std::numeric_limits<int>::max()));
}

// Keeps the fraction, so 1'572'864 bytes give 1.5. The division is done in float, which holds
// about seven significant digits, so large counts come out rounded.
double ConvertBytesToMegabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / static_cast<float>(BYTES_PER_MEGABYTE);
}

bool IsInternalDevice() {
    return Device::IsInternal();
}

// The plugin answers with a number that is cast unchecked, so the enum's values have to match the
// plugin's.
eCameraAvailability GetDeviceCameraAvailability() {
    return static_cast<eCameraAvailability>(PLUGIN.Call<int>("GetDeviceCameraAvailability"));
}

bool IsDeviceVolumeOff() {
    return GetDeviceVolume() == 0.0f;
}

// An empty scheme answers false without asking the plugin.
bool IsAppInstalled(const std::string& urlScheme) {
    return !urlScheme.empty() && PLUGIN.Call<bool>("IsAppInstalled", urlScheme);
}

void OpenUrl(const std::string& url) {
    if (!url.empty()) {
        SystemOpener::Open(url);
    }
}

void OpenGoogleStore(const std::string& url) {
    if (!url.empty()) {
        PLUGIN.Call("OpenGoogleStoreWithURL", url);
    }
}

// Does nothing when offline or when either text is empty. The last argument is accepted but has no
// effect here.
void OpenStore(const std::string& appId, const std::string& url, bool) {
    if (OrvikInternetReachability::Instance().IsInternetReachable() && !appId.empty() && !url.empty()) {
        PLUGIN.Call("OpenStore", appId, url);
    }
}

// Failure is reported twice, as false to the caller and as a log entry with the combined path.
bool CreateLocalFile(const std::string& filePath, const std::string& fileName, const std::string& text) {
    if (PLUGIN.Call<bool>("CreateLocalFile", filePath, fileName, text)) {
        return true;
    }
    Deorvik::LogErrorFormat(DEBUG_TAG, "Failed to create file (\"{0}\"). Check WRITE_EXTERNAL_STORAGE permission!",
                            PathHelper::Combine(filePath, fileName));
    return false;
}

std::string RetrieveLocalFile(const std::string& filePath, const std::string& fileName) {
    return PLUGIN.Call<std::string>("RetrieveLocalFile", filePath, fileName);
}

bool HasInternalFile(const std::string& filePath, const std::string& fileName) {
    return PLUGIN.Call<bool>("HasInternalFile", filePath, fileName);
}

// Takes the file name before the path, the reverse of CreateLocalFile, RetrieveLocalFile and
// HasInternalFile. All are strings, so the compiler will not notice a swap. The same goes for the
// OBB version below.
std::string MoveFileFromApkToDisk(const std::string& fileName, const std::string& filePath,
                                  const std::string& destinationAbsolutePath) {
    return PLUGIN.Call<std::string>("MoveFileFromApkToDisk", fileName, filePath, destinationAbsolutePath);
}

std::string MoveFileFromObbToDisk(const std::string& fileName, const std::string& filePath,
                                  const std::string& destinationAbsolutePath) {
    return PLUGIN.Call<std::string>("MoveFileFromObbToDisk", fileName, filePath, destinationAbsolutePath);
}

// With `addPrefix` the name is taken as relative to the streaming assets folder; otherwise it is
// passed on unchanged.
bool FileExistsInStreamingAssets(const std::string& filename, bool addPrefix) {
    return PLUGIN.Call<bool>("fileExistsInStreamingAssets",
                             addPrefix ? (Folders::StreamingAssets() / filename).string() : filename);
}

// An answer that is not a list of names becomes nullopt, which callers can tell apart from a list
// that is empty.
std::optional<std::vector<std::string>> GetAndroidAssets(const std::string& path) {
    const auto answer = PLUGIN.Call<PluginValue>("getAssetList", path);
    const auto* names = std::get_if<std::vector<std::string>>(&answer);
    return names != nullptr ? std::optional(*names) : std::nullopt;
}

// Wipes data on internal devices only; on a player's device the call has no effect.
void ClearData() {
    if (Device::IsInternal()) {
        PLUGIN.Call("clearAllData");
    }
}

// Needs a cancel button and at least a title or a message; otherwise it logs an error and shows
// nothing. In that case the delegate hears nothing either, so a caller must not wait for an
// answer.
void ShowNativePopup(const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
                     const std::vector<std::string>& otherButtonTitles, const SceneObject* nativePopupDelegate,
                     bool setCancelable) {
    if (cancelButtonTitle.empty()) {
        Log::Error("Utils: A Native Popup must have a cancel button.");
        return;
    }
    if (title.empty() && message.empty()) {
        Log::Error("Utils: A Native Popup must have a title or a message.");
        return;
    }
    std::vector<std::string> otherTitles = otherButtonTitles;
    // Works on a copy, so the caller's list keeps its empty titles while the alert gets no blank
    // buttons.
    std::erase(otherTitles, "");
    // The other titles travel as one joined text, with the separator beside it as an argument of
    // its own. A title should therefore not contain the separator.
    const std::string separator(NATIVE_POPUP_BUTTON_NAME_SEPARATOR);
    // The plugin gets the delegate's name, not a pointer. An object without an
    // INativePopupListener is passed as an empty name, just like no delegate at all.
    const bool listens = nativePopupDelegate != nullptr && nativePopupDelegate->GetComponent<INativePopupListener>();
    POPUP_PLUGIN.Call("ShowPopup", title, message, cancelButtonTitle, Strings::Join(otherTitles, separator), separator,
                      listens ? nativePopupDelegate->Name() : "", setCancelable);
}

void ShowSpinner(bool show, bool useOverlay, const std::string& callbackObjectName) {
    // Raised before the plugin is called, so the game's listeners react first, both on showing and
    // on hiding.
    SpinnerShown().Raise(show);
    PLUGIN.Call("ShowSpinner", show, useOverlay, callbackObjectName);
}

// Returns a reference to the shared event, so subscribing through it reaches the same event that
// ShowSpinner raises.
Event<bool>& SpinnerShown() {
    return PerApp<Event<bool>>::Get();
}

// Kept so that shared code can call it on Android too, where it only writes a log line.
void RequestReview() {
    Log::Info("RequestReview is only supported on iOS");
}

void SetApplicationIconBadgeNumber(int) {
    Log::Info("SetApplicationBadgeNumber is only supported on iOS");
}

} // namespace Utils
