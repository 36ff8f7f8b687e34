#pragma once

#include <filesystem>

/// Where the game keeps things. All but `StreamingAssets` lie in the data folder and are created on demand.
namespace Folders {

/// $XDG_DATA_HOME/lumagala, for a run that names no other.
std::filesystem::path DefaultData();

std::filesystem::path Data();
/// Why the folder cannot be a data folder at all (empty, or a file in its place or in that of a folder above it), or
/// an empty text when it can. What cannot be written in it is another matter: the game then plays without keeping.
std::string Unusable(const std::filesystem::path& folder);
/// Says once, as a run starts, that progress cannot be kept when nothing can be written in the data folder, and why.
void CheckDataIsWritable();
/// The save file, pictures, recordings and caches: all that outlives a run.
std::filesystem::path PersistentData();
/// Stands for the storage that a device shares between its apps.
std::filesystem::path SharedStorage();
std::filesystem::path Temporary();
/// Read-only files that ship beside the resources and are opened by path.
std::filesystem::path StreamingAssets();

} // namespace Folders
