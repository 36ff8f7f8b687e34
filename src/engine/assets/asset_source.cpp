/*
 * Lists and reads resource files, from a folder on the disk or from a map in memory. The base
 * class builds its partial and shared reads on the virtual Read, so a source need only supply the
 * listing and the whole read. The folder source sends both its reads through ReadUpTo, which
 * throws when a file cannot be opened or read.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace fs = std::filesystem;

std::vector<std::string> FolderSource::ListFiles() const {
    std::vector<std::string> files;
    // Joining an empty name leaves one separator at the end, which is cut off too: under "data",
    // "data/ui/a.xml" is listed as "ui/a.xml".
    const size_t prefixLength = (m_Folder / "").native().size();
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(m_Folder, ignored)) {
        if (entry.is_regular_file(ignored)) {
            files.push_back(entry.path().native().substr(prefixLength));
        }
    }
    return files;
}

std::string AssetSource::ReadStart(const std::string& path, size_t bytes) const {
    std::string whole = Read(path);
    whole.resize(std::min(whole.size(), bytes));
    return whole;
}

std::shared_ptr<const std::string> AssetSource::ReadShared(const std::string& path) const {
    return std::make_shared<const std::string>(Read(path));
}

std::string FolderSource::Read(const std::string& path) const {
    return ReadUpTo(path, std::nullopt);
}

std::string FolderSource::ReadStart(const std::string& path, size_t bytes) const {
    return ReadUpTo(path, bytes);
}

std::string FolderSource::ReadUpTo(const std::string& path, std::optional<size_t> bytes) const {
    const fs::path file = m_Folder / path;
    std::error_code error;
    const uintmax_t length = fs::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) {
        throw std::runtime_error("the file cannot be opened");
    }
    // Without a limit the length decides: a file of 10 bytes gives 4 when 4 are asked for, and 10
    // when 100 are.
    std::string contents(std::min<uintmax_t>(length, bytes.value_or(SIZE_MAX)), '\0');
    stream.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (stream.bad()) {
        throw std::runtime_error("the file cannot be read");
    }
    // One cut short while it is read gives what it still held.
    contents.resize(static_cast<size_t>(stream.gcount()));
    return contents;
}

std::vector<std::string> MemorySource::ListFiles() const {
    std::vector<std::string> files;
    for (const auto& [path, contents] : m_Files) {
        files.push_back(path);
    }
    return files;
}
