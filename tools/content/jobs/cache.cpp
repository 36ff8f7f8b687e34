/*
 * Keeps the outputs of jobs on disk, in one folder per job key. Fetch locks the key, reads its
 * entry and, if nothing is found, builds the job and has Store put the result there. Store fills a
 * scratch folder first and then renames it to the key, so readers never meet a half-written entry.
 */
#include "jobs/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// Only saves work: entries appear in one step, so the cache is sound even where a lock cannot be had.
class FileLock {
public:
    explicit FileLock(Path file)
        : m_File(std::move(file)), m_Descriptor(open(m_File.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRWXU)) {
        flock(m_Descriptor, LOCK_EX);
    }
    // A copy would close the same descriptor a second time.
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        unlink(m_File.c_str());
        close(m_Descriptor);
    }

private:
    Path m_File;
    int m_Descriptor;
};

} // namespace

Path Cache::DefaultFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0') {
        return Path(cache) / "lumagala/content";
    }
    const char* home = std::getenv("HOME");
    return Path(home != nullptr ? home : ".") / ".cache/lumagala/content";
}

bool Cache::Holds(const Job& job) const {
    return job.worthCaching && fs::exists(m_Folder / job.key);
}

Outputs Cache::Fetch(const Job& job) const {
    if (!job.worthCaching) {
        return job.build();
    }
    fs::create_directories(m_Folder);
    const FileLock lock(m_Folder / (job.key + ".lock"));
    const Path entry = m_Folder / job.key;
    Outputs outputs;
    // Read only once the lock is held, so a process that had to wait finds what the other one has
    // just stored.
    for (const Path& file : ListFiles(entry)) {
        outputs[file.lexically_relative(entry)] = ReadFile(file);
    }
    if (outputs.empty()) {
        outputs = job.build();
        Store(job.key, outputs);
    }
    return outputs;
}

void Cache::Store(const std::string& key, const Outputs& outputs) const {
    const ScratchFolder draft(m_Folder);
    for (const auto& [path, bytes] : outputs) {
        WriteFile(draft / path, bytes);
    }
    std::error_code storedByAnother;
    // The rename fails if the key already has a filled folder. That may pass, since Fetch returns
    // the outputs it holds in memory either way.
    fs::rename(draft.Location(), m_Folder / key, storedByAnother);
}
