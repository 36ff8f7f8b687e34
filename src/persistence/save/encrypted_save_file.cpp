/*
 * Reads an older save file into a table, from the persistent-data folder or else from the external
 * one, and can delete it. Load must come first: it fills the table that CopyData copies and
 * settles which folder FilePath and Delete refer to. A null table means that a file may hold data
 * that could not be had, an empty one that there was nothing to read.
 */
#include "persistence/save/encrypted_save_file.h"

#include "core/json/orvik_json.h"
#include "core/values/conversion_errors.h"
#include "engine/platform/files.h"
#include "native/utilities/utils.h"
#include "persistence/save/android_file_storage.h"
#include "persistence/save/save_manager_telemetry.h"

namespace {

using SaveManagerTelemetry::eEventType;

bool IsMissing(const FileError& error) {
    return error.Reason() == std::errc::no_such_file_or_directory;
}

void ReportReadError(const FileError& error) {
    SaveManagerTelemetry::SendException(EncryptedSaveFile::LOG_TYPE, eEventType::SAVE_FILE_READ_EXCEPTION, error);
}

} // namespace

EncryptedSaveFile::EncryptedSaveFile(const std::string& filePath, const std::string& filename)
    : m_FilePath(filePath + static_cast<char>(std::filesystem::path::preferred_separator)),
      m_Filename(filename + FILE_EXTENSION),
      m_Hashname(filename + HASH_EXTENSION) {}

std::filesystem::path EncryptedSaveFile::FolderPath() const {
    // m_ExternalFilePath is set only once text was read from there, so Delete removes the file
    // that Load actually used.
    return m_ExternalFilePath.empty() ? Files::Path(Utils::PersistentDataPath()) / m_FilePath : m_ExternalFilePath;
}

std::filesystem::path EncryptedSaveFile::FilePath() const {
    return FolderPath() / m_Filename;
}

std::filesystem::path EncryptedSaveFile::HashPath() const {
    return FolderPath() / m_Hashname;
}

void EncryptedSaveFile::Load() {
    // Starts from an empty table, which is what remains for empty text and also when the throw
    // below is reached.
    m_Hashtable = MakeTable();
    const std::optional<std::string> text = ReadText();
    if (!text) {
        m_Hashtable = nullptr;
        return;
    }
    const Boxed value = OrvikJson::jsonDecode(*text);
    if (value.IsNull()) {
        // A file with text that does not read may still be mended or read by a later version: it is kept, as one the
        // disk will not give is, and not taken for an empty one that may be deleted.
        if (!text->empty()) {
            m_Hashtable = nullptr;
        }
        return;
    }
    if (!value.Table()) {
        throw FormatError("The legacy save file is not a JSON object.");
    }
    m_Hashtable = value.Table();
}

TablePtr EncryptedSaveFile::CopyData() const {
    // Hands out a new table, so entries the caller adds or removes do not touch the one held here.
    return m_Hashtable ? std::make_shared<LooseTable>(*m_Hashtable) : nullptr;
}

void EncryptedSaveFile::Delete() {
    Files::Delete(FilePath());
    Files::Delete(HashPath());
    // Empty and not null, so CopyData afterwards reports no data instead of an unreadable file.
    m_Hashtable = MakeTable();
}

std::optional<std::string> EncryptedSaveFile::ReadText() {
    // Remembers a failed read of the first file while the second is tried: text found there is
    // still returned, but without it the result is none instead of empty.
    bool isUnread = false;
    if (Files::Exists(FilePath())) {
        try {
            std::string text = Files::ReadText(FilePath());
            if (!text.empty()) {
                return text;
            }
        } catch (const FileError& error) {
            ReportReadError(error);
            isUnread = true;
        }
    }
    const Files::Path externalFolder = AndroidFileStorage::ExternalFilesPath();
    const Files::Path fallback = externalFolder / m_FilePath / m_Filename;
    try {
        if (externalFolder.empty()) {
            // Thrown inside the try so that an unknown folder is reported like any read error.
            throw FileError("The external files folder is unknown.");
        }
        std::string text = Files::ReadText(fallback);
        if (!text.empty()) {
            // The folder is remembered only for a file with text; an empty one leaves FilePath in
            // the persistent-data folder.
            m_ExternalFilePath = fallback.parent_path();
            return text;
        }
    } catch (const FileError& error) {
        ReportReadError(error);
        // Only a file that is there and will not be read is kept from being taken as empty.
        isUnread = isUnread || (!externalFolder.empty() && !IsMissing(error));
    }
    return isUnread ? std::nullopt : std::optional<std::string>(std::string());
}
