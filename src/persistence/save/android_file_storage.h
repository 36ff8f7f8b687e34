#pragma once

#include <filesystem>
#include <string>

/// Where the platform keeps the app's files. When it cannot tell, the error is logged and the path is empty.
namespace AndroidFileStorage {

inline constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

std::filesystem::path GetDataDirectoryPath();
std::filesystem::path InternalFilesPath();
std::filesystem::path ExternalFilesPath();
std::filesystem::path PreferredFilesPath();

bool FileExists(const std::filesystem::path& path);
bool IsPermissionGranted(const std::string& name);
bool IsExternalStorageWritable();

} // namespace AndroidFileStorage
