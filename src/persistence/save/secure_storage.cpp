#include "persistence/save/secure_storage.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/write_queue.h"
#include "persistence/save/android_file_storage.h"
#include "persistence/save/encrypted_save_file.h"
#include "persistence/save/invalid_signature_exception.h"
#include "persistence/save/save_manager_telemetry.h"
#include "persistence/save/signed_save_file.h"

namespace SecureStorage {
namespace {

using SaveManagerTelemetry::eEventType;
using SaveManagerTelemetry::SendEvent;
using SaveManagerTelemetry::SendException;

constexpr std::string_view SIGNED_SAVE_FILE_DEBUG_TAG = "SignedSaveFile";
constexpr const char* SAVE_FILE_DIRECTORY_NAME = "SaveManager";
constexpr const char* ENCRYPTED_SAVE_FILE_NAME = "appSaveFile";
constexpr const char* SIGNED_SAVE_FILE_EXTENSION = ".ssf";
constexpr const char* SIGNED_SAVE_FILE_BACKUP_EXTENSION = ".ssfbackup";
constexpr std::string_view MIGRATED_KEY = "SaveManager.LegacyFileMigrated";

/// A damaged save file is reported once a run, however often the save manager comes back to it.
struct DamageReport {
    bool isReported = false;
};

/// Empty when the folder is unknown.
Files::Path SaveFileIn(const Files::Path& folder, const char* extension) {
    return folder.empty() ? folder : (folder / SAVE_FILE_DIRECTORY_NAME / ENCRYPTED_SAVE_FILE_NAME).concat(extension);
}

Files::Path BackupOf(Files::Path file) {
    return file.replace_extension(SIGNED_SAVE_FILE_BACKUP_EXTENSION);
}

std::unique_ptr<SignedSaveFile> LoadSignedSaveFile(const Files::Path& path) {
    try {
        if (path.empty()) {
            throw FileError("The folder of the save file is unknown.");
        }
        auto file = std::make_unique<SignedSaveFile>(path, std::vector{DeviceFacts::Current().identifier});
        file->Load();
        return file;
    } catch (const InvalidSignatureException& error) {
        SendException(SIGNED_SAVE_FILE_DEBUG_TAG, error);
    } catch (const std::exception& error) {
        SendException(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::SAVE_FILE_READ_EXCEPTION, error);
    }
    return nullptr;
}

/// The child's progress depends on the file, so the log says it once as well.
void ReportWriteFailure(const std::exception& error, bool isFirst) {
    SendException(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
    if (isFirst) {
        Log::Error("The save file cannot be kept: {}. The game goes on and tries again later.", error.what());
    }
}

bool RestoreBackup(const Files::Path& path) {
    if (path.empty() || !Files::Exists(BackupOf(path))) {
        return false;
    }
    try {
        Files::Copy(BackupOf(path), path);
        return true;
    } catch (const FileError& error) {
        SendException(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::SAVE_FILE_READ_EXCEPTION, error);
        return false;
    }
}

/// Why the disk will not give the file, or none when it will or the file is not there: a file that cannot be read may
/// be whole. One in a folder that cannot be searched looks missing, and is such a file too.
std::optional<std::string> ReadError(const Files::Path& file) {
    try {
        Files::ReadBytes(file);
        return std::nullopt;
    } catch (const FileError& error) {
        if (error.Reason() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        return error.Reason() ? error.Reason().message() : error.what();
    }
}

void ReportDamage(const Files::Path& path, const std::optional<std::string>& unread, bool isSound) {
    if (isSound) {
        Log::Error("The save file {} {}; the game goes on from its backup.", path.string(),
                   unread ? fmt::format("could not be read ({})", *unread) : "was damaged");
    } else if (!std::exchange(PerApp<DamageReport>::Get().isReported, true)) {
        if (unread) {
            Log::Error("The save file {} could not be read ({}), nor its backup; it is left as it is, and what it "
                       "would keep is not kept in this run.",
                       path.string(), *unread);
        } else {
            Log::Error("The save file {} is damaged and has no sound backup; what it keeps "
                       "starts afresh.",
                       path.string());
        }
    }
}

bool HasLegacyFile() {
    const auto holdsIt = [](const Files::Path& folder) {
        return AndroidFileStorage::FileExists(SaveFileIn(folder, EncryptedSaveFile::FILE_EXTENSION));
    };
    return holdsIt(AndroidFileStorage::InternalFilesPath()) || holdsIt(AndroidFileStorage::ExternalFilesPath());
}

bool CopyLegacyData(const LooseTable& data, SignedSaveFile& destination) {
    if (data.empty()) {
        // There is nothing to carry over, so nothing to give up the signed data for.
        return true;
    }
    try {
        destination.SetSignedData(data);
        destination.Save();
        destination.Load();
        return std::ranges::all_of(data.Keys(), [&](const std::string& key) { return destination.ContainsKey(key); });
    } catch (const std::exception& error) {
        SendException(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::MODULE_UPDATE_FAILURE, error);
        return false;
    }
}

void AttemptFileFormatUpgrade(EncryptedSaveFile& source, SignedSaveFile* destination) {
    const TablePtr data = source.CopyData();
    if (destination == nullptr || !data || !CopyLegacyData(*data, *destination)) {
        SendEvent(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::MODULE_UPDATE_FAILURE);
        return;
    }
    SendEvent(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::MODULE_UPDATE_SUCCESS);

    // Should the legacy file survive, it must not replace newer progress at the next start.
    Preferences::SetInt(MIGRATED_KEY, 1);
    Preferences::Flush();
    try {
        source.Delete();
    } catch (const FileError& error) {
        Log::Warning("The legacy save file stays: {}", error.what());
    }
}

void MigrateLegacyFile(SignedSaveFile* destination) {
    EncryptedSaveFile legacy(SAVE_FILE_DIRECTORY_NAME, ENCRYPTED_SAVE_FILE_NAME);
    try {
        legacy.Load();
    } catch (const std::exception& error) {
        SendException(EncryptedSaveFile::LOG_TYPE, eEventType::SAVE_FILE_READ_EXCEPTION, error);
    }
    AttemptFileFormatUpgrade(legacy, destination);
}

} // namespace

std::unique_ptr<ISaveFile> LoadFile() {
    // Read with another device's id the file would look damaged, and be written over.
    if (!DeviceFacts::Current().isIdentifierKnown) {
        return nullptr;
    }
    const Files::Path path = SaveFileIn(AndroidFileStorage::InternalFilesPath(), SIGNED_SAVE_FILE_EXTENSION);
    std::unique_ptr<SignedSaveFile> file = LoadSignedSaveFile(path);
    const auto isSound = [&] { return file && file->IsTrusted(); };
    // A file that is there but cannot be trusted is said once, plainly: the child's progress depends on it.
    // A folder in the file's place cannot be replaced by the backup: the backup is then read and written in its own.
    const bool isBlocked = !path.empty() && Files::FolderExists(path);
    // Asked before the backup takes the file's place.
    const std::optional<std::string> unread =
        !isSound() && !path.empty() && !isBlocked ? ReadError(path) : std::nullopt;
    const bool isDamaged = !path.empty() && (Files::Exists(path) || isBlocked || unread) && !isSound();
    if (!isSound() && RestoreBackup(path)) {
        file = LoadSignedSaveFile(path);
    } else if (isBlocked && Files::Exists(BackupOf(path))) {
        file = LoadSignedSaveFile(BackupOf(path));
    }
    if (isDamaged) {
        ReportDamage(path, unread, isSound());
    }
    // What was not read is not written over.
    if (unread && !isSound()) {
        file = nullptr;
    }
    if (!Preferences::HasKey(MIGRATED_KEY) && HasLegacyFile()) {
        MigrateLegacyFile(file.get());
    }
    return file;
}

void WriteFile(ISaveFile* file) {
    try {
        if (file == nullptr) {
            throw FileError("No signed save file is open.");
        }
        if (file->Save()) {
            Files::Copy(file->FilePath(), BackupOf(file->FilePath()));
        }
    } catch (const std::exception& error) {
        ReportWriteFailure(error, WriteQueue::IsFirstFailureOfRun());
    }
}

void WriteFileLater(ISaveFile* file, WriteQueue& writes) {
    try {
        if (file == nullptr) {
            throw FileError("No signed save file is open.");
        }
        std::string bytes = file->Seal();
        writes.Add(file->FilePath(), bytes);
        writes.Add(BackupOf(file->FilePath()), std::move(bytes));
    } catch (const std::exception& error) {
        SendException(SIGNED_SAVE_FILE_DEBUG_TAG, eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
    }
}

void ReportFinishedWrites(WriteQueue& writes) {
    for (const WriteQueue::Finished& finished : writes.TakeFinished()) {
        if (finished.error) {
            ReportWriteFailure(FileError(*finished.error), writes.IsFirstFailure());
        }
    }
}

} // namespace SecureStorage
