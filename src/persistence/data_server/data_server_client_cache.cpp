#include "persistence/data_server/data_server_client_cache.h"

#include "core/logging/deorvik.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/platform/files.h"
#include "engine/platform/write_queue.h"
#include "native/utilities/utils.h"
#include "persistence/data_server/data_server_client_locale.h"

namespace {

constexpr std::string_view DEBUG_TAG = "DataServerClientCache";
constexpr const char* CACHE_FILE_EXTENSION = ".json";
constexpr int MIN_REQUIRED_DISK_SPACE = 5;

} // namespace

DataServerClientCache::DataServerClientCache(std::filesystem::path path, DataServerClientLocale& locale)
    : m_Path(std::move(path)), m_Locale(locale) {
    if (m_Path.empty()) {
        throw std::invalid_argument("Path cannot be null/empty.");
    }
    Create();
}

std::filesystem::path DataServerClientCache::GetFilePath(const std::string& key) const {
    if (key.empty()) {
        return {};
    }
    // The country and region come from the unsigned part of an answer.
    return KeyFolder(key) / Files::SafeName(m_Locale.CountryCode()) / Files::SafeName(m_Locale.RegionCode()) /
           Files::Path(Files::SafeName(key)).replace_extension(CACHE_FILE_EXTENSION);
}

std::filesystem::path DataServerClientCache::GetLegacyFilePath(const std::string& key) const {
    return m_Path / Files::SafeName(key);
}

std::vector<std::filesystem::path> DataServerClientCache::GetAllFilePaths(const std::string& key) const {
    std::vector<Files::Path> files;
    Guarded(DEBUG_TAG, [&] { files = Files::ListDeep(KeyFolder(key)); });
    std::erase_if(files, [](const Files::Path& file) { return file.extension() != CACHE_FILE_EXTENSION; });
    return files;
}

std::vector<std::string> DataServerClientCache::GetUsedCountryCodes(const std::string& key) const {
    std::vector<std::string> codes;
    for (const Files::Path& file : GetAllFilePaths(key)) {
        codes.push_back(file.parent_path().parent_path().filename());
    }
    return codes;
}

std::string DataServerClientCache::Read(const std::string& key) const {
    const Files::Path file = GetFilePath(key);
    try {
        return Files::Exists(file) ? Files::ReadText(file) : "";
    } catch (const FileError& error) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to read config from disk: {0}", error.what());
        return {};
    }
}

void DataServerClientCache::Write(const std::string& key, std::string_view content) const {
    try {
        if (key.empty()) {
            throw FileError("The key is empty.");
        }
        DeleteLegacyFile(key);
        Files::Write(GetFilePath(key), content);
    } catch (const FileError& error) {
        // A read-only, full or failing disk fails every write of the run alike, and is said once for them all.
        if (WriteQueue::IsFirstFailureOfRun()) {
            Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to save config to disk: {0}", error.what());
        }
    }
}

void DataServerClientCache::Delete(const std::string& key) const {
    if (key.empty()) {
        Log::Error("Unable to delete config from disk. Key: {0}", key);
        return;
    }
    try {
        DeleteLegacyFile(key);
        Files::Delete(GetFilePath(key));
    } catch (const FileError& error) {
        if (WriteQueue::IsFirstFailureOfRun()) {
            Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to delete config from disk: {0}", error.what());
        }
    }
}

void DataServerClientCache::Delete() const {
    Guarded(DEBUG_TAG, [this] { Files::DeleteFolder(m_Path); });
}

void DataServerClientCache::Create() const {
    try {
        Files::CreateFolder(m_Path);
    } catch (const FileError& error) {
        // A read-only or full data folder fails the saves too, and is said once for all of them.
        if (!WriteQueue::IsFirstFailureOfRun()) {
            return;
        }
        std::string message = "Could not create new directory.";
        if (error.Reason()) {
            message += fmt::format(" \"{}\": {}.", m_Path.string(), error.Reason().message());
        }
        if (const int megabytes = Utils::GetDeviceFreeSpace(); megabytes <= MIN_REQUIRED_DISK_SPACE) {
            message += fmt::format(" Available disk space: {} MB.", megabytes);
        }
        Deorvik::LogException(DEBUG_TAG, message);
    }
}

std::filesystem::path DataServerClientCache::KeyFolder(const std::string& key) const {
    return m_Path / AppInfo::VERSION / Files::SafeName(key);
}

void DataServerClientCache::DeleteLegacyFile(const std::string& key) const {
    if (const Files::Path file = GetLegacyFilePath(key); Files::Exists(file)) {
        Files::Delete(file);
    }
}
