#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/values/loose_table.h"

/// The save file of earlier versions, which is only ever read and deleted. Despite its name it is plain JSON, and its
/// hash file is never read.
class EncryptedSaveFile {
public:
    static constexpr const char* FILE_PATH = "AppSaveFile";
    static constexpr const char* FILE_EXTENSION = ".osesf";
    static constexpr const char* HASH_EXTENSION = ".sfh";
    static constexpr std::string_view LOG_TYPE = "EncryptedSaveFile";

    EncryptedSaveFile(const std::string& filePath, const std::string& filename);
    explicit EncryptedSaveFile(const std::string& filename) : EncryptedSaveFile(FILE_PATH, filename) {}

    /// In the persistent-data folder, unless `Load` found it in the external one.
    std::filesystem::path FilePath() const;

    /// A missing or empty file, or one that is no JSON, gives an empty table. Throws when the JSON is not an object.
    void Load();
    /// Null when there is no table: also when the file is there but the disk would not give it, since what it holds
    /// may be whole once the disk is.
    TablePtr CopyData() const;
    /// With its hash file.
    void Delete();

private:
    /// None when a file that is there could not be read.
    std::optional<std::string> ReadText();
    std::filesystem::path HashPath() const;
    std::filesystem::path FolderPath() const;

    TablePtr m_Hashtable = MakeTable();
    std::string m_FilePath;
    std::string m_Filename;
    std::string m_Hashname;
    std::filesystem::path m_ExternalFilePath;
};
