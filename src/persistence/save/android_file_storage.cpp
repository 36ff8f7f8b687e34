/*
 * Asks Android for the app's folders and permissions through plugin calls. They all go through
 * Ask, which logs an exception and returns the caller's fallback, so a failed call shows as an
 * empty path or a permission not granted.
 */
#include "persistence/save/android_file_storage.h"

#include "core/logging/deorvik.h"
#include "engine/platform/files.h"
#include "engine/platform/plugins.h"

namespace AndroidFileStorage {
namespace {

constexpr std::string_view DEBUG_TAG = "AndroidFileStorage";
constexpr PluginClass PLUGIN("com.SaveManager.AndroidFileStorage");
constexpr PluginClass ACTIVITY("android.app.Activity");
constexpr int PERMISSION_GRANTED = 0;

// Result is deduced from the fallback, which is why callers pass std::string() and not a literal:
// that type is also what the plugin call is asked to return.
template <class Result, class... Arguments>
Result Ask(Result onFailure, const PluginClass& plugin, std::string_view method, const Arguments&... arguments) {
    try {
        return plugin.Call<Result>(method, arguments...);
    } catch (const std::exception& error) {
        Deorvik::LogException(DEBUG_TAG, error);
        return onFailure;
    }
}

} // namespace

std::filesystem::path GetDataDirectoryPath() {
    return Ask(std::string(), ACTIVITY, "getDataDir");
}

std::filesystem::path InternalFilesPath() {
    const std::filesystem::path data = GetDataDirectoryPath();
    // An empty path is passed on as it is, since joining it would give the relative path "files",
    // which no longer looks like a failure.
    return data.empty() ? data : data / "files";
}

std::filesystem::path ExternalFilesPath() {
    return Ask(std::string(), PLUGIN, "getExternalFilesDir");
}

std::filesystem::path PreferredFilesPath() {
    return Ask(std::string(), PLUGIN, "getFilesDir");
}

bool FileExists(const std::filesystem::path& path) {
    return Files::Exists(path);
}

bool IsPermissionGranted(const std::string& name) {
    // The fallback -1 differs from PERMISSION_GRANTED, so a failed call counts as not granted.
    return Ask(-1, ACTIVITY, "checkSelfPermission", name) == PERMISSION_GRANTED;
}

bool IsExternalStorageWritable() {
    return IsPermissionGranted(WRITE_EXTERNAL_STORAGE);
}

} // namespace AndroidFileStorage
