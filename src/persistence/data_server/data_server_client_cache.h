#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class DataServerClientLocale;

/// The signed texts that the server sent, as root/version/key/country/region/key.json. Disk errors are only logged.
/// Waiting for the disk takes longer than a frame, so a text is written beside the frames: until it has landed, the
/// cache answers with it from memory, and the file keeps its last whole copy.
class DataServerClientCache {
public:
    /// The locale must outlive the cache.
    DataServerClientCache(std::filesystem::path path, DataServerClientLocale& locale);
    /// Writes what is still queued first.
    ~DataServerClientCache();
    DataServerClientCache(const DataServerClientCache&) = delete;
    DataServerClientCache& operator=(const DataServerClientCache&) = delete;

    /// Empty for an empty key.
    std::filesystem::path GetFilePath(const std::string& key) const;
    std::filesystem::path GetLegacyFilePath(const std::string& key) const;
    /// Of every country and region, with the debug copies.
    std::vector<std::filesystem::path> GetAllFilePaths(const std::string& key) const;
    std::vector<std::string> GetUsedCountryCodes(const std::string& key) const;

    /// Empty when there is none.
    std::string Read(const std::string& key) const;
    /// Hands the text to the writer; the file is replaced whole once the disk has taken it.
    void Write(const std::string& key, std::string_view content);
    void Delete(const std::string& key);
    void Delete();
    /// Returns once the key's file holds what was last written for it, for a reader of the file itself.
    void AwaitWrite(const std::string& key);
    /// Returns once every text given so far is on the disk.
    void Settle();

private:
    class Writes;

    void Create() const;
    std::filesystem::path KeyFolder(const std::string& key) const;
    void DeleteLegacyFile(const std::string& key) const;

    std::filesystem::path m_Path;
    DataServerClientLocale& m_Locale;
    std::unique_ptr<Writes> m_Writes;
};
