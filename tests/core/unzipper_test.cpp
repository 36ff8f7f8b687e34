/*
 * Writes small archives byte by byte, unpacks them over several frames and checks which files
 * appear and whether completion is announced. Building the bytes here allows entry names that
 * ordinary tools would not produce. The fixture stores the archive, subscribes to the completion
 * event and starts the unzipper, and the tests then run frames.
 */
#include "core/web/orvik_unzipper.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace {

using namespace std::string_literals;

std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        // The shift has to stay below the width of size_t, so the six-byte field written further
        // down needs a 64-bit size_t.
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = ~0U;
    // The byte must be unsigned: a negative char would be sign-extended and disturb the upper bits
    // of the sum.
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
        }
    }
    return ~crc;
}

/// An archive of uncompressed entries, with any names at all.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string files;
    std::string directory;
    for (const auto& [name, content] : entries) {
        // These fields are the same in the local and the central header. The eight zero bytes are
        // flags, method (stored), time and date. Nothing is compressed, so both sizes are equal.
        // Writing the name length in four bytes also covers the extra field's length, which is
        // zero.
        const std::string header = LittleEndian(10, 2) + std::string(8, '\0') + LittleEndian(Crc32(content), 4) +
                                   LittleEndian(content.size(), 4) + LittleEndian(content.size(), 4) +
                                   LittleEndian(name.size(), 4);
        // The offset is the size of the local part before this entry is added, so this line must
        // come before the next. The s suffix keeps the zero bytes, which would otherwise end the
        // literal.
        directory += "PK\1\2\0\0"s + header + std::string(10, '\0') + LittleEndian(files.size(), 4) + name;
        files += "PK\3\4" + header + name + content;
    }
    const std::string count = LittleEndian(entries.size(), 2);
    // The six-byte offset at the end also supplies the two zero bytes of the comment length.
    return files + directory + "PK\5\6\0\0\0\0"s + count + count + LittleEndian(directory.size(), 4) +
           LittleEndian(files.size(), 6);
}

class Unzipping : public EngineTest, public Referable {
protected:
    void Unzip(const std::string& bytes) {
        Files::Write(archive, bytes);
        // Subscribed before the start; the id is appended, so a second announcement would show up
        // as "donedone".
        OrvikUnzipper::onUnzipComplete().Add(this, [this](const std::string&, const std::string& id) { done += id; });
        OrvikUnzipper::Instance().Unzip(archive, "done");
    }

    // The folder itself begins with a dot, yet files are kept in it: what counts as hidden is
    // judged by the entry's name and not by the full path.
    const Files::Path folder = DataFolder() / ".local";
    const Files::Path archive = folder / "a.zip";
    std::string done;
};

TEST_F(Unzipping, KeepsOnlyTheVisibleFilesInsideTheTarget) {
    // Two entries lead outside the target, one upwards and one by an absolute path. The others
    // dropped are a file under a dotted folder and one under __MACOSX.
    Unzip(Zip({{"a/", ""},
               {"a/x.txt", "x"},
               {"sub/y.txt", "y"},
               {"b/.hidden/c", "no"},
               {"../evil", "no"},
               {(folder / "absolute").string(), "no"},
               {"__MACOSX/z", "no"}}));
    EXPECT_TRUE(OrvikUnzipper::IsZipFile(archive));
    RunFrames(9);
    EXPECT_EQ(done, "done");
    // The target folder takes the archive's name. The leading "a/" of x.txt is not doubled, while
    // sub/y.txt goes below it. The archive itself is gone after success.
    EXPECT_EQ(Files::ListDeep(folder), (std::vector{folder / "a/sub/y.txt", folder / "a/x.txt"}));
}

TEST_F(Unzipping, SpreadsALargeFileOverFrames) {
    const std::string content(10 * 4096, 'c');
    Unzip(Zip({{"large", content}}));
    // The 40960 bytes are not finished after two frames but are after four.
    RunFrames(2);
    EXPECT_EQ(done, "");
    RunFrames(2);
    EXPECT_EQ(done, "done");
    EXPECT_EQ(Files::ReadBytes(folder / "a/large"), content);
}

TEST_F(Unzipping, ADamagedArchiveStaysAndIsNotAnnounced) {
    Unzip("not an archive");
    RunFrames(3);
    EXPECT_EQ(done, "");
    EXPECT_FALSE(OrvikUnzipper::IsZipFile(archive));
    // The failure is reported as an error in the log, and the completion event stays silent.
    EXPECT_TRUE(TakeError("OrvikUnzipper"));
}

} // namespace
