/*
 * Decides, for each disk call that the file layer announces, whether it goes through or meets an
 * error that a test has set. Meet counts the call, asks ErrorOf, tells the watcher, and forgets
 * failing files that a rename has replaced. FailCall and Watch both measure from the running
 * count, so they can be set at any moment of a run. One mutex guards all of this state.
 */
#include "engine/platform/disk_faults.h"

#include <cerrno>

#include "engine/base/per_app.h"

namespace {

constexpr std::pair<std::string_view, eDiskError> ERROR_NAMES[] = {
    {"permission", eDiskError::NO_PERMISSION},
    {"space", eDiskError::NO_SPACE},
    {"io", eDiskError::INPUT_OUTPUT},
    {"short-write", eDiskError::SHORT_WRITE},
};

} // namespace

DiskFaults& DiskFaults::Current() {
    return PerApp<DiskFaults>::Get();
}

DiskFaults* DiskFaults::Find() {
    return PerApp<DiskFaults>::Find();
}

void DiskFaults::FailCall(int fromNow, eDiskError error) {
    const std::scoped_lock lock(m_Mutex);
    // After 7 calls, a value of 1 stores 8, which Meet reaches with its next increment. Zero or
    // less names a call already past, and never matches.
    m_FailingCall = m_CallCount + fromNow;
    m_FailingCallError = error;
    m_FailedCall.reset();
}

void DiskFaults::Watch(Watcher watcher) {
    const std::scoped_lock lock(m_Mutex);
    m_Watcher = std::move(watcher);
    m_WatchStart = m_CallCount;
}

void DiskFaults::FailFile(std::filesystem::path path, eDiskError error, std::string verb) {
    const std::scoped_lock lock(m_Mutex);
    // Stored in normal form because ErrorOf compares normal forms: "saves/./a" and "saves/a" are
    // one file. A relative and an absolute path stay different.
    m_FailingFiles.push_back({path.lexically_normal(), std::move(verb), error});
}

// The call count, the watcher and the last FailedCall are kept.
void DiskFaults::Clear() {
    const std::scoped_lock lock(m_Mutex);
    m_FailingCall.reset();
    m_FailingFiles.clear();
}

int DiskFaults::CallCount() const {
    const std::scoped_lock lock(m_Mutex);
    return m_CallCount;
}

std::optional<DiskFaults::Call> DiskFaults::FailedCall() const {
    const std::scoped_lock lock(m_Mutex);
    return m_FailedCall;
}

std::optional<eDiskError> DiskFaults::Meet(std::string_view verb, const std::filesystem::path& path) {
    const std::scoped_lock lock(m_Mutex);
    ++m_CallCount;
    const std::optional<eDiskError> error = ErrorOf(verb, path);
    // ErrorOf tests the number before the files, so a match here means that the numbered fault was
    // the one met.
    if (error && m_FailingCall == m_CallCount) {
        m_FailedCall = Call{std::string(verb), path};
    }
    if (m_Watcher) {
        // Runs with the mutex held, so calls are heard in their order; the watcher must not call a
        // member that locks it again.
        m_Watcher(m_CallCount - m_WatchStart, Call{std::string(verb), path}, error.has_value());
    }
    // A file put in the place of one that would not be read is a new file, as it is on a disk.
    if (!error && verb == "rename") {
        std::erase_if(m_FailingFiles, [normal = path.lexically_normal()](const FailingFile& failing) {
            return failing.path == normal;
        });
    }
    return error;
}

// The caller holds the mutex and has already counted this call.
std::optional<eDiskError> DiskFaults::ErrorOf(std::string_view verb, const std::filesystem::path& path) const {
    if (m_FailingCall == m_CallCount) {
        return m_FailingCallError;
    }
    const std::filesystem::path normal = path.lexically_normal();
    for (const FailingFile& failing : m_FailingFiles) {
        if (failing.path == normal && (failing.verb.empty() || failing.verb == verb)) {
            return failing.error;
        }
    }
    return std::nullopt;
}

std::error_code DiskFaults::CodeOf(eDiskError error) {
    switch (error) {
    case eDiskError::NO_PERMISSION:
        return {EACCES, std::generic_category()};
    case eDiskError::NO_SPACE:
    // To the caller a short write looks like a full disk; writing the partial bytes is left to the
    // file layer.
    case eDiskError::SHORT_WRITE:
        return {ENOSPC, std::generic_category()};
    case eDiskError::INPUT_OUTPUT:
        break;
    }
    return {EIO, std::generic_category()};
}

std::optional<eDiskError> DiskFaults::Parse(std::string_view name) {
    for (const auto& [errorName, error] : ERROR_NAMES) {
        if (errorName == name) {
            return error;
        }
    }
    return std::nullopt;
}
