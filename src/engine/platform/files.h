#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FileError(const std::string& message, std::error_code reason) : std::runtime_error(message), m_Reason(reason) {}

    /// The disk's own error, when it gave one.
    [[nodiscard]] std::error_code Reason() const { return m_Reason; }

private:
    std::error_code m_Reason;
};

/// Whole-file access. What cannot be done throws `FileError`; the tests for existence never throw. A test can make any
/// call but those fail as a disk does (`DiskFaults`).
namespace Files {

using Path = std::filesystem::path;

bool Exists(const Path& file);
bool FolderExists(const Path& folder);

std::string ReadBytes(const Path& file);
/// As `ReadBytes`, less a leading byte-order mark.
std::string ReadText(const Path& file);

/// Creates the folder, and replaces the file in one step: a killed game leaves the old content or the new.
void Write(const Path& file, std::string_view bytes);
/// Deletes, anywhere under the folder, the drafts that `Write` leaves when a run ends between writing and
/// replacing; a draft of a run still going is kept.
void DeleteDraftsOfEndedRuns(const Path& folder);
void Copy(const Path& from, const Path& to);
/// Moves a file or a folder.
void Move(const Path& from, const Path& to);
/// A missing file is no error.
void Delete(const Path& file);

void CreateFolder(const Path& folder);
/// With everything in it. A missing folder is no error.
void DeleteFolder(const Path& folder);

/// The room on the disk that holds the folder.
std::filesystem::space_info Space(const Path& folder);

/// The listings are sorted, and empty for a missing folder.
std::vector<Path> List(const Path& folder);
std::vector<Path> ListDeep(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

/// `folder / relative`, or none when that would lie outside `folder`.
std::optional<Path> Inside(const Path& folder, const Path& relative);
/// Turns outside text into a single file or folder name. Ordinary names stay as they are.
std::string SafeName(std::string_view text);

} // namespace Files
