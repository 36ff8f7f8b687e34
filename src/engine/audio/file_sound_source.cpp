/*
 * Streams a sound from one open file that all its playbacks share, each with its own decoder and
 * BytesOnDisk. Reads name their offset and leave the descriptor's own position alone, so playbacks
 * at different places do not disturb each other. Before reading, BytesOnDisk asks the system to
 * load the stretch ahead, so that the blocking reads tend to find their bytes in its cache.
 */
#include "engine/audio/file_sound_source.h"

#include "engine/audio/sound_decoder.h"
#include "engine/base/log.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct FileSoundSource::File {
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    explicit File(const std::filesystem::path& path)
        : name(path.filename().string()), descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status{};
        // A directory can be opened for reading too, so the kind of file is checked as well.
        if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            // The destructor does not run when a constructor throws, so the descriptor is closed
            // by hand.
            if (descriptor >= 0) {
                ::close(descriptor);
            }
            throw std::runtime_error("the file cannot be opened");
        }
        size = status.st_size;
    }

    ~File() { ::close(descriptor); }

    void Advise(int64_t offset, int64_t bytes) const {
        // At the end the length would come to 0, which posix_fadvise takes to mean the whole rest
        // of the file, and past it the length would be negative.
        if (offset >= size) {
            return;
        }
        ::posix_fadvise(descriptor, offset, std::min(bytes, size - offset), POSIX_FADV_WILLNEED);
    }

    std::string name;
    int descriptor = -1;
    /// As the file was opened: the decoder was told this size, and a file cut afterwards gives less.
    int64_t size = 0;
};

namespace {

/// One playback's reads of the file. Nothing is kept: what the system has read ahead lies in its cache, not in ours.
class BytesOnDisk final : public SoundBytes {
public:
    explicit BytesOnDisk(std::shared_ptr<const FileSoundSource::File> file) : m_File(std::move(file)) { Ask(0); }

    [[nodiscard]] int64_t Size() const override { return m_File->size; }

    size_t ReadAt(int64_t offset, std::span<char> target) override {
        const int64_t end = offset + std::ssize(target);
        // Asks anew after a jump back, or once less than half the stretch is left: with 256 KiB
        // asked for from 0, the first read ending past 128 KiB asks again from its own offset.
        if (offset < m_AskedFrom || end + FileSoundSource::READ_AHEAD_BYTES / 2 > m_AskedUpTo) {
            Ask(offset);
        }
        size_t count = 0;
        while (count < target.size()) {
            // One call may give fewer bytes than wanted, so reading goes on until the target is
            // full, the file ends or an error comes.
            const ssize_t read = ::pread(m_File->descriptor, target.data() + count, target.size() - count,
                                         static_cast<off_t>(offset + static_cast<int64_t>(count)));
            // A signal broke in before anything was read; that is no failure, and the read is
            // tried again.
            if (read < 0 && errno == EINTR) {
                continue;
            }
            if (read <= 0) {
                break;
            }
            count += static_cast<size_t>(read);
        }
        // Warned of once in each playback, not at each read after the cut.
        if (count < target.size() && !m_IsCut) {
            m_IsCut = true;
            Log::Warning("The sound file {} was cut short or cannot be read; it plays silent from there.",
                         m_File->name);
        }
        return count;
    }

private:
    /// Has the system read the stretch from `offset` on; and once the end is in sight, the start too, so that a loop
    /// comes round without waiting.
    void Ask(int64_t offset) {
        m_AskedFrom = offset;
        m_AskedUpTo = std::min(offset + FileSoundSource::READ_AHEAD_BYTES, m_File->size);
        m_File->Advise(offset, FileSoundSource::READ_AHEAD_BYTES);
        // In a file of 1024 KiB, asking from 800 KiB reaches the end, so the start is asked for
        // too. At offset 0 it has just been asked for.
        if (m_AskedUpTo == m_File->size && offset > 0) {
            m_File->Advise(0, FileSoundSource::READ_AHEAD_BYTES);
        }
    }

    std::shared_ptr<const FileSoundSource::File> m_File;
    int64_t m_AskedFrom = 0;
    int64_t m_AskedUpTo = 0;
    bool m_IsCut = false;
};

} // namespace

FileSoundSource::FileSoundSource(const std::filesystem::path& path) : m_File(std::make_shared<const File>(path)) {
    // This decoder lives only for this line, to learn the format; playbacks make their own in
    // Open.
    m_Format = SoundDecoder(std::make_unique<BytesOnDisk>(m_File)).Format();
}

bool FileSoundSource::IsStreamed(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t bytes = std::filesystem::file_size(path, error);
    // On failure file_size returns the largest value there is, so without the error test a missing
    // file would count as streamed.
    return !error && bytes >= STREAMED_BYTES;
}

void FileSoundSource::ReadAhead(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a hint: a file that cannot be opened is passed over here. Closing at once is fine,
    // since the bytes go to the system's cache.
    if (descriptor >= 0) {
        ::posix_fadvise(descriptor, 0, READ_AHEAD_BYTES, POSIX_FADV_WILLNEED);
        ::close(descriptor);
    }
}

std::unique_ptr<SoundStream> FileSoundSource::Open() const {
    return std::make_unique<SoundDecoder>(std::make_unique<BytesOnDisk>(m_File));
}
