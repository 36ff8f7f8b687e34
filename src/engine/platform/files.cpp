/*
 * Reads, replaces, lists and removes whole files, turning failures into a FileError that names the
 * path. Before a step on the disk, the operations ask Fault whether a test wants it to fail, which
 * also counts the call; the existence tests and the removal of drafts skip this. Write sends its
 * bytes through a draft beside the target and renames it into place. The process number in a
 * draft's name lets a later run tell which drafts were abandoned.
 */
#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/platform/disk_faults.h"
#include "engine/platform/encoding.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::size_t READ_CHUNK_BYTES = 16'384;
constexpr std::string_view DRAFT_ENDING = ".tmp";

// Run 1234 writes "save.json" by way of "save.json.1234.tmp", so two runs never share a draft. It
// lies in the target's own folder, which keeps the rename within one file system.
Path DraftOf(const Path& file, pid_t run) {
    return fmt::format("{}.{}{}", file.string(), run, DRAFT_ENDING);
}

/// The run that wrote a draft named "<file>.<run>.tmp", or none for any other name.
std::optional<pid_t> DraftWriter(const Path& file) {
    const std::string filename = file.filename().string();
    std::string_view name = filename;
    if (!name.ends_with(DRAFT_ENDING)) {
        return std::nullopt;
    }
    name.remove_suffix(DRAFT_ENDING.size());
    // Searched from the back, as the file's own name may hold dots: "save.json.1234" gives 1234.
    // For "save.json.tmp" the last part is "json", which is no number.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        return std::nullopt;
    }
    pid_t run = 0;
    const std::string_view digits = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), run);
    // Zero and negative numbers are refused because kill takes them for groups of processes.
    if (error != std::errc() || end != digits.data() + digits.size() || run <= 0) {
        return std::nullopt;
    }
    return run;
}

bool HasEnded(pid_t run) {
    // Signal 0 is not delivered; it only asks whether the process exists. Any error but ESRCH,
    // such as EPERM for another user's process, counts as still running.
    return kill(run, 0) != 0 && errno == ESRCH;
}

using Stream = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

void Check(std::error_code error, std::string_view verb, const Path& path) {
    if (error) {
        throw FileError(fmt::format("Could not {} \"{}\": {}", verb, path.string(), error.message()), error);
    }
}

// Must be read straight after the failing call, before another one changes errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The disk's error that a test set for this call, if any.
std::optional<eDiskError> Fault(std::string_view verb, const Path& path) {
    DiskFaults* faults = DiskFaults::Find();
    return faults != nullptr ? faults->Meet(verb, path) : std::nullopt;
}

std::error_code FaultCode(std::string_view verb, const Path& path) {
    const std::optional<eDiskError> fault = Fault(verb, path);
    return fault ? DiskFaults::CodeOf(*fault) : std::error_code();
}

/// Says the fault as the disk's own error would be said.
void CheckFault(std::string_view verb, const Path& path, std::string_view wording) {
    Check(FaultCode(verb, path), wording, path);
}

bool WriteAll(std::FILE& stream, std::string_view bytes) {
    // With one item of the full size, fwrite returns 1 or 0. For no bytes it would return 0,
    // though nothing failed.
    return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, &stream) == 1;
}

/// A full disk takes the first part of the bytes, and then no more.
std::error_code WriteCutShort(std::FILE& stream, std::string_view bytes) {
    // Of 9 bytes, 4 are written. The results are ignored, since a failure is returned in any case.
    WriteAll(stream, bytes.substr(0, bytes.size() / 2));
    std::fflush(&stream);
    return DiskFaults::CodeOf(eDiskError::SHORT_WRITE);
}

// Returns the error rather than throwing, so that Write can remove the draft first. Its calls are
// counted under the draft's path, not the target's.
std::error_code WriteToDisk(const Path& file, std::string_view bytes) {
    if (const std::error_code fault = FaultCode("open", file)) {
        return fault;
    }
    const Stream stream(std::fopen(file.c_str(), "wbe"), &std::fclose);
    if (!stream) {
        return LastError();
    }
    if (const std::optional<eDiskError> fault = Fault("write", file)) {
        return *fault == eDiskError::SHORT_WRITE ? WriteCutShort(*stream, bytes) : DiskFaults::CodeOf(*fault);
    }
    // The flush hands the buffered bytes to the system and fdatasync waits for the disk, so that a
    // late error shows before the draft replaces anything. The chain stops at the first failure,
    // and errno is read before the stream closes.
    const bool written =
        WriteAll(*stream, bytes) && std::fflush(stream.get()) == 0 && fdatasync(fileno(stream.get())) == 0;
    return written ? std::error_code() : LastError();
}

/// Named after the file it replaces.
void Rename(const Path& from, const Path& to, std::error_code& error) {
    error = FaultCode("rename", to);
    if (!error) {
        fs::rename(from, to, error);
    }
}

template <class Iterator>
std::vector<Path> ListOfType(const Path& folder, fs::file_type type) {
    std::vector<Path> paths;
    if (!FolderExists(folder)) {
        return paths;
    }
    CheckFault("list", folder, "list");
    std::error_code error;
    // An error ends the loop and is checked after it, so a listing cut short throws instead of
    // passing for a complete one.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        std::error_code ignored;
        // Symbolic links are followed, so a link to a file counts as a file. An entry whose status
        // cannot be read matches neither type and is left out.
        if (entry->status(ignored).type() == type) {
            paths.push_back(entry->path());
        }
    }
    Check(error, "list", folder);
    std::ranges::sort(paths);
    return paths;
}

} // namespace

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::string ReadBytes(const Path& file) {
    CheckFault("open", file, "read");
    const Stream stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
    if (!stream) {
        Check(LastError(), "read", file);
    }
    CheckFault("read", file, "read");
    std::string bytes;
    std::array<char, READ_CHUNK_BYTES> chunk{};
    // A count of zero means either the end of the file or an error; ferror below tells them apart.
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), stream.get())) {
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(stream.get()) != 0) {
        Check(LastError(), "read", file);
    }
    return bytes;
}

std::string ReadText(const Path& file) {
    std::string text = ReadBytes(file);
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

// Writing "saves/a" makes four counted calls: create folder, open, write, rename. A test that
// fails the third one leaves the old "saves/a" untouched.
void Write(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) {
        CreateFolder(file.parent_path());
    }
    const Path draft = DraftOf(file, getpid());
    std::error_code error = WriteToDisk(draft, bytes);
    if (!error) {
        Rename(draft, file, error);
    }
    if (error) {
        std::error_code ignored;
        // The result is dropped so that the first error is the one reported.
        fs::remove(draft, ignored);
    }
    Check(error, "write", file);
}

void DeleteDraftsOfEndedRuns(const Path& folder) try {
    for (const Path& file : ListDeep(folder)) {
        const std::optional<pid_t> run = DraftWriter(file);
        // A number since given to another process counts as running, so that draft stays until a
        // later call finds the number free.
        if (run && *run != getpid() && HasEnded(*run)) {
            std::error_code ignored;
            fs::remove(file, ignored);
        }
    }
} catch (const FileError&) { // NOLINT(bugprone-empty-catch)
    // A folder that cannot be listed is reported by whoever reads or writes in it next.
}

void Copy(const Path& from, const Path& to) {
    Write(to, ReadBytes(from));
}

// A plain rename: the target's folder must exist and lie on the same file system. A fault is
// looked up under `to`, while the message names `from`.
void Move(const Path& from, const Path& to) {
    std::error_code error;
    Rename(from, to, error);
    Check(error, "move", from);
}

void Delete(const Path& file) {
    CheckFault("remove", file, "delete");
    // ENOTDIR means that a part of the path above is itself a file, so there is nothing to delete.
    if (unlink(file.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
        Check(LastError(), "delete", file);
    }
}

void CreateFolder(const Path& folder) {
    std::error_code error = FaultCode("create folder", folder);
    if (!error) {
        fs::create_directories(folder, error);
    }
    Check(error, "create", folder);
}

void DeleteFolder(const Path& folder) {
    CheckFault("remove", folder, "delete");
    std::error_code error;
    fs::remove_all(folder, error);
    Check(error, "delete", folder);
}

std::filesystem::space_info Space(const Path& folder) {
    std::error_code error = FaultCode("free space", folder);
    std::filesystem::space_info space{};
    if (!error) {
        space = fs::space(folder, error);
    }
    Check(error, "measure the free space of", folder);
    return space;
}

std::vector<Path> List(const Path& folder) {
    return ListOfType<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<Path> ListDeep(const Path& folder) {
    return ListOfType<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::vector<Path> ListFolders(const Path& folder) {
    return ListOfType<fs::directory_iterator>(folder, fs::file_type::directory);
}

// Works on the names alone, so neither path has to exist. In "/data", "a/../b" gives "/data/b",
// while "../x" and "/etc" both lead out and give none.
std::optional<Path> Inside(const Path& folder, const Path& relative) {
    Path joined = (folder / relative).lexically_normal();
    const Path steps = joined.lexically_relative(folder.lexically_normal());
    // No steps means that the two paths cannot be compared, as with one relative and one absolute.
    // A zero byte would end the name early in a system call, which would then open another file.
    if (steps.empty() || *steps.begin() == ".." || joined.native().find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return joined;
}

std::string SafeName(std::string_view text) {
    // Dots are ordinary in a name, but these two texts are escaped whole: ".." becomes "%2E%2E".
    const bool namesAnotherFolder = text == "." || text == "..";
    // The escape character is escaped too, so that two texts never share a name.
    return Encoding::Escape(text, '%', [namesAnotherFolder](char character) {
        // Without the cast, bytes above 127 could be negative and pass for control characters, and
        // UTF-8 names would be escaped.
        const bool isControl = static_cast<unsigned char>(character) < ' ';
        return !namesAnotherFolder && !isControl && character != '/' && character != '\\' && character != '%';
    });
}

} // namespace Files
