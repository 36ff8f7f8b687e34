#include "engine/assets/asset_source.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::vector<std::string> FolderSource::ListFiles() const {
    std::vector<std::string> files;
    const size_t prefixLength = (m_Folder / "").native().size();
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(m_Folder, ignored)) {
        if (entry.is_regular_file(ignored)) {
            files.push_back(entry.path().native().substr(prefixLength));
        }
    }
    return files;
}

std::string FolderSource::Read(const std::string& path) const {
    const std::ifstream file(m_Folder / path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("the file cannot be opened");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> MemorySource::ListFiles() const {
    std::vector<std::string> files;
    for (const auto& [path, contents] : m_Files) {
        files.push_back(path);
    }
    return files;
}
