#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Makes the missing folders, and replaces the file in one step so that no reader sees half of it.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file below `folder` but the hidden ones, sorted; none if there is no such folder.
std::vector<Path> ListFiles(const Path& folder);

/// A new, empty folder that is removed with all it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& Location() const { return m_Location; }
    Path operator/(const Path& name) const { return m_Location / name; }

private:
    Path m_Location;
};
