#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DataServerClientLocale;

/// The signed texts that the server sent, as root/version/key/country/region/key.json. Disk errors are only logged.
class DataServerClientCache {
public:
    /// The locale must outlive the cache.
    DataServerClientCache(std::filesystem::path path, DataServerClientLocale& locale);

    /// Empty for an empty key.
    std::filesystem::path GetFilePath(const std::string& key) const;
    std::filesystem::path GetLegacyFilePath(const std::string& key) const;
    /// Of every country and region, with the debug copies.
    std::vector<std::filesystem::path> GetAllFilePaths(const std::string& key) const;
    std::vector<std::string> GetUsedCountryCodes(const std::string& key) const;

    /// Empty when there is none.
    std::string Read(const std::string& key) const;
    void Write(const std::string& key, std::string_view content) const;
    void Delete(const std::string& key) const;
    void Delete() const;

private:
    void Create() const;
    std::filesystem::path KeyFolder(const std::string& key) const;
    void DeleteLegacyFile(const std::string& key) const;

    std::filesystem::path m_Path;
    DataServerClientLocale& m_Locale;
};
