#pragma once

#include "engine/scene/component.h"

#include <filesystem>

class ZipArchive;

/// Extracts a zip archive into a folder of its name beside it, a little in each frame, and then deletes the archive.
/// An error ends the extraction, leaving the archive and what was written.
class OrvikUnzipper : public Component {
public:
    static OrvikUnzipper& Instance();
    /// With the archive's path and the caller's id.
    static Event<const std::string&, const std::string&>& onUnzipComplete();

    /// Judged by its first two bytes. Throws FileError for a missing file.
    static bool IsZipFile(const std::string& filePath);
    /// Whether any part of the path begins with ".".
    static bool ContainsHiddenFolders(const std::filesystem::path& folder);

    void Describe(Fields& fields) override;

    void Unzip(const std::string& filePath, const std::string& id);

    int BufferSize() const { return m_DataWriteBufferSize; }
    void SetBufferSize(int bytes) { m_DataWriteBufferSize = bytes; }
    int NumTimesToWriteBeforeYielding() const { return m_NumTimesToWriteBeforeYielding; }
    void SetNumTimesToWriteBeforeYielding(int count) { m_NumTimesToWriteBeforeYielding = count; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine UnzipRoutine(std::string filePath, std::string id);
    Routine ExtractAll(std::filesystem::path archivePath, std::filesystem::path targetFolder);
    Routine CopyEntry(std::shared_ptr<ZipArchive> archive, std::filesystem::path destination) const;

    int m_DataWriteBufferSize = 4096;
    int m_NumTimesToWriteBeforeYielding = 4;
};
