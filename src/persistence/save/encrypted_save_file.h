#pragma once

#include <filesystem>
#include <string>

#include "core/values/loose_table.h"

/// The save file of earlier versions, which is only ever read and deleted. Despite its name it is plain JSON.
class EncryptedSaveFile {
public:
    static constexpr const char* FILE_PATH = "AppSaveFile";
    static constexpr const char* FILE_EXTENSION = ".osesf";
    static constexpr const char* HASH_EXTENSION = ".sfh";
    static constexpr std::string_view LOG_TYPE = "EncryptedSaveFile";

    EncryptedSaveFile(std::string filePath, const std::string& filename);
    explicit EncryptedSaveFile(const std::string& filename) : EncryptedSaveFile(FILE_PATH, filename) {}

    /// In the persistent-data folder, unless `Load` found it in the external one.
    std::filesystem::path FilePath() const;

    /// Throws when the file cannot be read or is no JSON object.
    void Load();
    /// Null until a load has succeeded.
    TablePtr CopyData() const;
    /// With its hash file.
    void Delete();

private:
    std::string ReadText();

    TablePtr m_Hashtable;
    std::filesystem::path m_RelativePath;
    std::filesystem::path m_ExternalFilePath;
};
