#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Reads a zip archive, entry by entry or by name. A missing or damaged archive throws `FileError`.
class ZipArchive {
public:
    struct Entry {
        /// As the archive gives it, so not to be trusted as a path: see `Files::Inside`.
        std::string name;
        bool isFolder = false;
    };

    static ZipArchive Open(const std::filesystem::path& file);
    static ZipArchive FromBytes(std::string bytes);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    /// In archive order.
    const std::vector<Entry>& Entries() const;
    bool Contains(const std::string& name) const;
    /// The whole content of an entry; none when there is no such entry.
    std::optional<std::string> ReadAll(const std::string& name) const;

    /// Steps to the next entry; null after the last.
    const Entry* NextEntry();
    /// Fills `buffer` from the current entry and returns the count, 0 at its end.
    std::size_t Read(std::span<char> buffer);

private:
    struct Reader;

    explicit ZipArchive(std::unique_ptr<Reader> reader);

    std::unique_ptr<Reader> m_Reader;
};
