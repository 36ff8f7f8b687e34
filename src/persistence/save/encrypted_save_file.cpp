#include "persistence/save/encrypted_save_file.h"

#include "core/json/orvik_json.h"
#include "core/values/conversion_errors.h"
#include "engine/platform/files.h"
#include "native/utilities/utils.h"
#include "persistence/save/android_file_storage.h"

EncryptedSaveFile::EncryptedSaveFile(std::string filePath, const std::string& filename)
    : m_RelativePath(Files::Path(std::move(filePath)) / (filename + FILE_EXTENSION)) {}

std::filesystem::path EncryptedSaveFile::FilePath() const {
    return m_ExternalFilePath.empty() ? Utils::PersistentDataPath() / m_RelativePath : m_ExternalFilePath;
}

void EncryptedSaveFile::Load() {
    m_Hashtable = nullptr;
    const std::string text = ReadText();
    m_Hashtable = text.empty() ? MakeTable() : OrvikJson::jsonDecode(text).Table();
    if (!m_Hashtable) {
        throw FormatError("The legacy save file is not a JSON object.");
    }
}

TablePtr EncryptedSaveFile::CopyData() const {
    return m_Hashtable ? std::make_shared<LooseTable>(*m_Hashtable) : nullptr;
}

void EncryptedSaveFile::Delete() {
    Files::Delete(FilePath());
    Files::Delete(FilePath().replace_extension(HASH_EXTENSION));
    m_Hashtable = MakeTable();
}

std::string EncryptedSaveFile::ReadText() {
    const Files::Path externalFolder = AndroidFileStorage::ExternalFilesPath();
    const bool hasFallback = !externalFolder.empty() && Files::Exists(externalFolder / m_RelativePath);
    if (hasFallback && (!Files::Exists(FilePath()) || Files::ReadText(FilePath()).empty())) {
        m_ExternalFilePath = externalFolder / m_RelativePath;
    }
    return Files::ReadText(FilePath());
}
