#include "engine/platform/zip_archive.h"

#include <array>

#include <fmt/format.h>
#include <zip.h>

#include "engine/platform/files.h"

namespace {

constexpr std::size_t READ_CHUNK_BYTES = 16'384;

using EntryStream = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

struct ZipError : zip_error_t {
    ZipError() : zip_error_t() { zip_error_init(this); }
    ZipError(const ZipError&) = delete;
    ZipError& operator=(const ZipError&) = delete;
    ~ZipError() { zip_error_fini(this); }
};

} // namespace

struct ZipArchive::Reader {
    std::string Label;
    std::string Bytes;
    std::unique_ptr<zip_t, decltype(&zip_discard)> Archive{nullptr, &zip_discard};
    std::vector<Entry> Entries;
    std::size_t NextIndex = 0;
    EntryStream Current{nullptr, &zip_fclose};

    [[noreturn]] void Fail(const char* reason) const {
        throw FileError(fmt::format("Could not read the archive \"{}\": {}", Label, reason));
    }

    void Open(zip_source_t* source, ZipError& error) {
        if (source != nullptr) {
            Archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
        }
        if (!Archive) {
            zip_source_free(source);
            Fail(zip_error_strerror(&error));
        }
        for (zip_int64_t index = 0; index < zip_get_num_entries(Archive.get(), 0); ++index) {
            const char* name = zip_get_name(Archive.get(), index, 0);
            if (name == nullptr) {
                Fail(zip_strerror(Archive.get()));
            }
            Entries.push_back({name, std::string_view(name).ends_with('/')});
        }
    }

    EntryStream OpenEntry(zip_uint64_t index) const {
        EntryStream stream(zip_fopen_index(Archive.get(), index, 0), &zip_fclose);
        if (!stream) {
            Fail(zip_strerror(Archive.get()));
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
    reader->Label = file.string();
    ZipError error;
    reader->Open(zip_source_file_create(file.c_str(), 0, -1, &error), error);
    return ZipArchive(std::move(reader));
}

ZipArchive ZipArchive::FromBytes(std::string bytes) {
    auto reader = std::make_unique<Reader>();
    reader->Label = "(in memory)";
    reader->Bytes = std::move(bytes);
    ZipError error;
    reader->Open(zip_source_buffer_create(reader->Bytes.data(), reader->Bytes.size(), 0, &error), error);
    return ZipArchive(std::move(reader));
}

const std::vector<ZipArchive::Entry>& ZipArchive::Entries() const {
    return m_Reader->Entries;
}

bool ZipArchive::Contains(const std::string& name) const {
    return zip_name_locate(m_Reader->Archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::ReadAll(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(m_Reader->Archive.get(), name.c_str(), 0);
    if (index < 0) {
        return std::nullopt;
    }
    // The size that the archive declares is not trusted with an allocation.
    const EntryStream stream = m_Reader->OpenEntry(index);
    std::string bytes;
    std::array<char, READ_CHUNK_BYTES> chunk{};
    while (const std::size_t count = m_Reader->Read(*stream, chunk)) {
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

const ZipArchive::Entry* ZipArchive::NextEntry() {
    m_Reader->Current.reset();
    if (m_Reader->NextIndex == m_Reader->Entries.size()) {
        return nullptr;
    }
    const std::size_t index = m_Reader->NextIndex++;
    m_Reader->Current = m_Reader->OpenEntry(index);
    return &m_Reader->Entries[index];
}

std::size_t ZipArchive::Read(std::span<char> buffer) {
    return m_Reader->Current ? m_Reader->Read(*m_Reader->Current, buffer) : 0;
}
