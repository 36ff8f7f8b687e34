#include "persistence/data_server/data_server_client_cache.h"

#include "core/logging/deorvik.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/platform/app_info.h"
#include "engine/platform/files.h"
#include "engine/platform/write_queue.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "native/utilities/utils.h"
#include "persistence/data_server/data_server_client_locale.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view DEBUG_TAG = "DataServerClientCache";
constexpr const char* CACHE_FILE_EXTENSION = ".json";
constexpr int MIN_REQUIRED_DISK_SPACE = 5;

} // namespace

/// The texts on their way to the disk, and what each file will hold once its writes have landed.
class DataServerClientCache::Writes : public Referable {
public:
    Writes() {
        FramePhase(eFramePhase::END_OF_FRAME).Add(this, &Writes::Report);
        // A game in the background may be ended without a word: what it was given should be there at the next start.
        Application::Current().PauseChanged.Add(this, [this](bool isPaused) {
            if (isPaused) {
                Settle();
            }
        });
    }

    void Add(Files::Path file, std::string content) {
        Queued& unwritten = m_Unwritten[file.lexically_normal()];
        unwritten.content = content;
        ++unwritten.writes;
        m_Queue.Add(std::move(file), std::move(content));
    }

    /// What the file will hold, or null when nothing is on its way to it.
    [[nodiscard]] const std::string* Unwritten(const Files::Path& file) const {
        const auto found = m_Unwritten.find(file.lexically_normal());
        return found == m_Unwritten.end() ? nullptr : &found->second.content;
    }

    [[nodiscard]] std::vector<Files::Path> UnwrittenFiles() const {
        std::vector<Files::Path> files;
        for (const auto& [file, unwritten] : m_Unwritten) {
            files.push_back(file);
        }
        return files;
    }

    void Settle() {
        m_Queue.Finish();
        Report();
    }

private:
    struct Queued {
        std::string content;
        int writes = 0;
    };

    void Report() {
        for (const WriteQueue::Finished& finished : m_Queue.TakeFinished()) {
            // A write that failed left the file as it was, whole: from now on that is what is read.
            const auto found = m_Unwritten.find(finished.file.lexically_normal());
            if (found != m_Unwritten.end() && --found->second.writes == 0) {
                m_Unwritten.erase(found);
            }
            // A read-only, full or failing disk fails every write of the run alike, and is said once for them all.
            if (finished.error && WriteQueue::IsFirstFailureOfRun()) {
                Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to save config to disk: {0}", *finished.error);
            }
        }
    }

    WriteQueue m_Queue;
    std::map<Files::Path, Queued> m_Unwritten;
};

DataServerClientCache::DataServerClientCache(std::filesystem::path path, DataServerClientLocale& locale)
    : m_Path(std::move(path)), m_Locale(locale), m_Writes(std::make_unique<Writes>()) {
    if (m_Path.empty()) {
        throw std::invalid_argument("Path cannot be null/empty.");
    }
    Create();
}

DataServerClientCache::~DataServerClientCache() = default;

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
    // A file on its way to the disk counts as there already.
    for (Files::Path& file : files) {
        file = file.lexically_normal();
    }
    const Files::Path folder = KeyFolder(key).lexically_normal();
    for (const Files::Path& file : m_Writes->UnwrittenFiles()) {
        const Files::Path inside = file.lexically_relative(folder);
        if (!inside.empty() && *inside.begin() != ".." && std::ranges::find(files, file) == files.end()) {
            files.push_back(file);
        }
    }
    std::erase_if(files, [](const Files::Path& file) { return file.extension() != CACHE_FILE_EXTENSION; });
    std::ranges::sort(files);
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
    if (const std::string* unwritten = file.empty() ? nullptr : m_Writes->Unwritten(file)) {
        return *unwritten;
    }
    try {
        return Files::Exists(file) ? Files::ReadText(file) : "";
    } catch (const FileError& error) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to read config from disk: {0}", error.what());
        return {};
    }
}

void DataServerClientCache::Write(const std::string& key, std::string_view content) {
    try {
        if (key.empty()) {
            throw FileError("The key is empty.");
        }
        DeleteLegacyFile(key);
        m_Writes->Add(GetFilePath(key), std::string(content));
    } catch (const FileError& error) {
        // A read-only, full or failing disk fails every write of the run alike, and is said once for them all.
        if (WriteQueue::IsFirstFailureOfRun()) {
            Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to save config to disk: {0}", error.what());
        }
    }
}

void DataServerClientCache::Delete(const std::string& key) {
    if (key.empty()) {
        Log::Error("Unable to delete config from disk. Key: {0}", key);
        return;
    }
    // A write still on its way would bring the file back.
    AwaitWrite(key);
    try {
        DeleteLegacyFile(key);
        Files::Delete(GetFilePath(key));
    } catch (const FileError& error) {
        if (WriteQueue::IsFirstFailureOfRun()) {
            Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to delete config from disk: {0}", error.what());
        }
    }
}

void DataServerClientCache::Delete() {
    Settle();
    Guarded(DEBUG_TAG, [this] { Files::DeleteFolder(m_Path); });
}

void DataServerClientCache::AwaitWrite(const std::string& key) {
    if (const Files::Path file = GetFilePath(key); !file.empty() && m_Writes->Unwritten(file) != nullptr) {
        Settle();
    }
}

void DataServerClientCache::Settle() {
    m_Writes->Settle();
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
