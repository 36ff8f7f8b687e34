#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Where resource files come from. Paths have their extensions, and "/" between folders.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    [[nodiscard]] virtual std::vector<std::string> ListFiles() const = 0;
    /// From any thread. Throws when the file cannot be read.
    [[nodiscard]] virtual std::string Read(const std::string& path) const = 0;
    /// The first bytes of the file, or all of it when it is shorter: enough to learn what a large file holds.
    [[nodiscard]] virtual std::string ReadStart(const std::string& path, size_t bytes) const;
    /// As `Read`, for bytes that are kept while in use: a source that keeps the file itself hands over its own copy.
    [[nodiscard]] virtual std::shared_ptr<const std::string> ReadShared(const std::string& path) const;
    /// The files will soon be read whole: a source that can read them ahead, away from the frame, does so.
    virtual void ReadAhead(const std::vector<std::string>& /*paths*/) const {}
    /// Where the file lies on the disk, for a reader that takes it piece by piece; empty when it lies elsewhere.
    [[nodiscard]] virtual std::filesystem::path PathOnDisk(const std::string& /*path*/) const { return {}; }
};

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    [[nodiscard]] std::vector<std::string> ListFiles() const override;
    [[nodiscard]] std::string Read(const std::string& path) const override;
    [[nodiscard]] std::string ReadStart(const std::string& path, size_t bytes) const override;
    [[nodiscard]] std::filesystem::path PathOnDisk(const std::string& path) const override { return m_Folder / path; }

private:
    [[nodiscard]] std::string ReadUpTo(const std::string& path, std::optional<size_t> bytes) const;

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
