/*
 * Reads zip archives through libzip. Both ways of opening build a `Reader` on the heap, which
 * lists the entries once and then serves the later calls. Content is reached in two ways:
 * `NextEntry` opens the entries in turn for `Read`, while `ReadAll` finds one by name and reads it
 * through a stream of its own, leaving the walk where it stands. An open or a read that fails
 * leaves as a `FileError` through `Fail`.
 */
#include "engine/platform/zip_archive.h"

#include <array>

#include <fmt/format.h>
#include <zip.h>

#include "engine/platform/files.h"

namespace {

constexpr std::size_t READ_CHUNK_BYTES = 16'384;

using EntryStream = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Ties libzip's init and fini of an error to a scope. Not copied, or two would free the same
// details.
struct ZipError : zip_error_t {
    ZipError() : zip_error_t() { zip_error_init(this); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

} // namespace

// Members go from last to first: the open entry is closed before its archive, and the archive
// before the `bytes` it may be reading from.
struct ZipArchive::Reader {
    std::string label;
    std::string bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{nullptr, &zip_discard};
    std::vector<Entry> entries;
    std::size_t nextIndex = 0;
    EntryStream current{nullptr, &zip_fclose};

    [[noreturn]] void Fail(const char* reason) const {
        throw FileError(fmt::format("Could not read the archive \"{}\": {}", label, reason));
    }

    void Open(zip_source_t* source, ZipError& error) {
        if (source != nullptr) {
            archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        }
        if (!archive) {
            // An opened archive owns its source, but after a failed open it is still ours to free.
            // It is null here if it could not be created, which libzip accepts.
            zip_source_free(source);
            Fail(zip_error_strerror(&error));
        }
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            const char* name = zip_get_name(archive.get(), index, 0);
            if (name == nullptr) {
                Fail(zip_strerror(archive.get()));
            }
            // Folders are listed too and none is skipped, so a place in `entries` is also the
            // index in the archive, as `NextEntry` needs.
            entries.push_back({name, std::string_view(name).ends_with('/')});
        }
    }

    EntryStream OpenEntry(zip_uint64_t index) const {
        EntryStream stream(zip_fopen_index(archive.get(), index, 0), &zip_fclose);
        if (!stream) {
            Fail(zip_strerror(archive.get()));
        }
        return stream;
    }

    std::size_t Read(zip_file_t& stream, std::span<char> buffer) const {
        const zip_int64_t count = zip_fread(&stream, buffer.data(), buffer.size());
        if (count < 0) {
            Fail(zip_file_strerror(&stream));
        }
        return static_cast<std::size_t>(count);
    }
};

ZipArchive::ZipArchive(std::unique_ptr<Reader> reader) : m_Reader(std::move(reader)) {}
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

ZipArchive ZipArchive::Open(const std::filesystem::path& file) {
    auto reader = std::make_unique<Reader>();
    reader->label = file.string();
    ZipError error;
    reader->Open(zip_source_file_create(file.c_str(), 0, -1, &error), error);
    return ZipArchive(std::move(reader));
}

ZipArchive ZipArchive::FromBytes(std::string bytes) {
    auto reader = std::make_unique<Reader>();
    reader->label = "(in memory)";
    reader->bytes = std::move(bytes);
    ZipError error;
    // libzip reads from this buffer without copying it, so `bytes` is moved in first and must not
    // change afterwards. As the `Reader` stays put on the heap, moving the `ZipArchive` keeps the
    // pointer good.
    reader->Open(zip_source_buffer_create(reader->bytes.data(), reader->bytes.size(), 0, &error), error);
    return ZipArchive(std::move(reader));
}

const std::vector<ZipArchive::Entry>& ZipArchive::Entries() const {
    return m_Reader->entries;
}

bool ZipArchive::Contains(const std::string& name) const {
    return zip_name_locate(m_Reader->archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::ReadAll(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(m_Reader->archive.get(), name.c_str(), 0);
    if (index < 0) {
        return std::nullopt;
    }
    // The size that the archive declares is not trusted with an allocation.
    const EntryStream stream = m_Reader->OpenEntry(index);
    std::string bytes;
    std::array<char, READ_CHUNK_BYTES> chunk{};
    // A count of 0 ends the loop: with full chunks, 40,000 bytes come as 16,384, 16,384, 7,232 and
    // then 0.
    while (const std::size_t count = m_Reader->Read(*stream, chunk)) {
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

const ZipArchive::Entry* ZipArchive::NextEntry() {
    m_Reader->current.reset();
    if (m_Reader->nextIndex == m_Reader->entries.size()) {
        return nullptr;
    }
    // Counted on before the entry is opened, so if that throws, the next call goes on to the entry
    // after it.
    const std::size_t index = m_Reader->nextIndex++;
    m_Reader->current = m_Reader->OpenEntry(index);
    return &m_Reader->entries[index];
}

std::size_t ZipArchive::Read(std::span<char> buffer) {
    // Before the first `NextEntry`, and after the last, no entry is open and this gives 0.
    return m_Reader->current ? m_Reader->Read(*m_Reader->current, buffer) : 0;
}
