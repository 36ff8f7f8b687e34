#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

enum class eDiskError {
    NO_PERMISSION,
    NO_SPACE,
    INPUT_OUTPUT,
    /// Part of the bytes reach the disk, then it is full.
    SHORT_WRITE,
};

/// Lets a test make the file layer fail as a disk does: one call by its number, or every call on one file. Every
/// operation of `Files` is a call (open, read, write, rename, remove, list, create folder, free space); the tests
/// for existence are not. The writer threads make calls too, so every member may be used from any thread.
class DiskFaults {
public:
    struct Call {
        std::string verb;
        std::filesystem::path path;
    };

    /// Made with the Application, before any other thread can look for it.
    static DiskFaults& Current();
    /// Null while no Application runs: then nothing fails.
    static DiskFaults* Find();

    using Watcher = std::function<void(int fromWatch, const Call& call, bool isFailed)>;

    /// The call that many calls from now fails with the error: 1 is the next one.
    void FailCall(int fromNow, eDiskError error);
    /// Hears every call from now on, numbered from 1, on the thread that made it.
    void Watch(Watcher watcher);
    /// Every call with the verb, or with any verb when it is empty, on the file or folder fails with the error, until a
    /// file is put in its place. A rename is a call on the file that it replaces.
    void FailFile(std::filesystem::path path, eDiskError error, std::string verb = {});
    void Clear();

    /// The calls made so far in this run.
    [[nodiscard]] int CallCount() const;
    /// The numbered call that failed, once it has.
    [[nodiscard]] std::optional<Call> FailedCall() const;

    /// Counts the call, and gives the error it meets; none for a call that goes through.
    std::optional<eDiskError> Meet(std::string_view verb, const std::filesystem::path& path);
    static std::error_code CodeOf(eDiskError error);
    static std::optional<eDiskError> Parse(std::string_view name);

private:
    [[nodiscard]] std::optional<eDiskError> ErrorOf(std::string_view verb, const std::filesystem::path& path) const;

    struct FailingFile {
        std::filesystem::path path;
        std::string verb;
        eDiskError error;
    };

    mutable std::mutex m_Mutex;
    int m_CallCount = 0;
    std::optional<int> m_FailingCall;
    eDiskError m_FailingCallError = eDiskError::INPUT_OUTPUT;
    std::optional<Call> m_FailedCall;
    Watcher m_Watcher;
    int m_WatchStart = 0;
    std::vector<FailingFile> m_FailingFiles;
};
