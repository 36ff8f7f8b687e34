#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Where resource files come from. Paths have their extensions, and "/" between folders.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    [[nodiscard]] virtual std::vector<std::string> ListFiles() const = 0;
    /// From any thread. Throws when the file cannot be read.
    [[nodiscard]] virtual std::string Read(const std::string& path) const = 0;
};

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    [[nodiscard]] std::vector<std::string> ListFiles() const override;
    [[nodiscard]] std::string Read(const std::string& path) const override;

private:
    std::filesystem::path m_Folder;
};

class MemorySource final : public AssetSource {
public:
    explicit MemorySource(std::map<std::string, std::string> files) : m_Files(std::move(files)) {}

    [[nodiscard]] std::vector<std::string> ListFiles() const override;
    [[nodiscard]] std::string Read(const std::string& path) const override { return m_Files.at(path); }

private:
    std::map<std::string, std::string> m_Files;
};
