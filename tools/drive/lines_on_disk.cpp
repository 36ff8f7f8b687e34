#include "drive/lines_on_disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace Drive {
namespace {

/// About a thousand frames' lines.
constexpr size_t BUFFER_BYTES = size_t{64} * 1024;

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), "cannot keep the frames' figures: " + what);
}

/// A file with no name in the temporary folder, or one whose name is removed at once where the file system cannot
/// make one without.
/// -1 where no file can be made.
int OpenUnnamed() {
    std::error_code error;
    const std::string folder = std::filesystem::temp_directory_path(error);
    if (error) {
        return -1;
    }
    if (const int file = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR); file >= 0) {
        return file;
    }
    std::string name = folder + "/lumagala-drive-frames-XXXXXX";
    const int file = mkostemp(name.data(), O_CLOEXEC);
    if (file >= 0) {
        unlink(name.c_str());
    }
    return file;
}

/// Writes all of `bytes`, or says it could not.
bool WriteAll(int file, const std::byte* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = write(file, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

BytesOnDisk::BytesOnDisk(size_t lineBytes) : m_LineBytes(lineBytes) {
    m_Buffer.reserve(BUFFER_BYTES / lineBytes * lineBytes);
}

BytesOnDisk::~BytesOnDisk() {
    if (m_File >= 0) {
        close(m_File);
    }
}

void BytesOnDisk::Append(const void* line) {
    if (!m_IsHeldInMemory && m_Buffer.size() + m_LineBytes > m_Buffer.capacity()) {
        Flush();
    }
    const auto* bytes = static_cast<const std::byte*>(line);
    m_Buffer.insert(m_Buffer.end(), bytes, bytes + m_LineBytes);
}

void BytesOnDisk::Flush() {
    if (m_File < 0) {
        m_File = OpenUnnamed();
    }
    // A play on a full disk or without a temporary folder is still measured: its lines stay in memory from then
    // on, and what part of a line reached the file is never read back.
    if (m_File < 0 || !WriteAll(m_File, m_Buffer.data(), m_Buffer.size())) {
        m_IsHeldInMemory = true;
        return;
    }
    m_Written += m_Buffer.size() / m_LineBytes;
    m_Buffer.clear();
}

void BytesOnDisk::ReadAll(void* lines) const {
    auto* into = static_cast<std::byte*>(lines);
    const size_t fileBytes = m_Written * m_LineBytes;
    for (size_t done = 0; done < fileBytes;) {
        const ssize_t read = pread(m_File, into + done, fileBytes - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            errno = read == 0 ? EIO : errno;
            Fail("the temporary file cannot be read back");
        }
        done += static_cast<size_t>(read);
    }
    // A play of no frames has nothing to copy, and perhaps no room to copy it to.
    if (!m_Buffer.empty()) {
        std::memcpy(into + fileBytes, m_Buffer.data(), m_Buffer.size());
    }
}

} // namespace Drive
