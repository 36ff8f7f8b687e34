/*
 * Wraps a counting in-memory source in a ReadAheadSource and tells from the counter whether a read
 * was answered from memory or went through. Each counting test first waits until reading ahead has
 * ended and only then takes the count, because reads still under way would blur the differences.
 * Together they fix who holds the bytes: small files are kept, large ones and the extensions named
 * as sounds are handed over, and whatever a taker still holds is shared.
 */
#include "engine/assets/read_ahead_source.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

/// Files in memory that count how often each is read, as a disk would be asked.
class CountingSource final : public AssetSource {
public:
    explicit CountingSource(std::map<std::string, std::string> files) : m_Files(std::move(files)) {}

    [[nodiscard]] std::vector<std::string> ListFiles() const override {
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : m_Files) {
            paths.push_back(path);
        }
        return paths;
    }
    [[nodiscard]] std::string Read(const std::string& path) const override {
        ++m_Reads;
        // A missing path throws std::out_of_range, unlike the runtime_error of a real folder, so
        // the tests can recognise this source's own failure. The read has been counted by then.
        return m_Files.at(path);
    }
    [[nodiscard]] std::string ReadStart(const std::string& path, size_t bytes) const override {
        ++m_Reads;
        return m_Files.at(path).substr(0, bytes);
    }

    [[nodiscard]] int Reads() const { return m_Reads; }

private:
    std::map<std::string, std::string> m_Files;
    // Mutable because reading is const, and atomic so that the count holds when reads come from
    // more than one thread.
    mutable std::atomic<int> m_Reads = 0;
};

// A failed assertion leaves just this helper, and the calling test carries on.
void WaitUntilIdle(const ReadAheadSource& source) {
    ASSERT_TRUE(WaitUntil([&source] { return source.IsIdle(); })) << "the reading ahead never ended";
}

// Both sizes exceed what is kept of an ordinary file. They are multiples of the limit, so they
// stay too large if it changes.
const std::string LARGE(ReadAheadSource::KEPT_BYTES * 3, 'L');
const std::string HUGE(ReadAheadSource::KEPT_BYTES * 16, 'H');
// Extensions of which the start is kept even when the file is too large to keep whole.
constexpr std::string_view PICTURES[] = {".png"};

TEST(ReadAheadSourceTest, SmallFilesAndTheStartsOfLargeOnesComeFromMemory) {
    auto files = std::make_shared<CountingSource>(std::map<std::string, std::string>{{"Scenes/Stall.xml", "<scene/>"},
                                                                                     {"Sprites/Sheet.png", LARGE},
                                                                                     {"Audio/Line.flac", LARGE},
                                                                                     {"Audio/Song.flac", HUGE},
                                                                                     {"Empty.txt", ""}});
    const ReadAheadSource source(files, PICTURES);
    WaitUntilIdle(source);
    // The baseline: reads answered from memory leave the counter here.
    const int readAhead = files->Reads();

    EXPECT_EQ(source.ListFiles(), files->ListFiles());
    EXPECT_EQ(source.Read("Scenes/Stall.xml"), "<scene/>");
    EXPECT_EQ(source.Read("Scenes/Stall.xml"), "<scene/>");
    // An empty file counts as kept and must not be mistaken for one that was never read.
    EXPECT_EQ(source.Read("Empty.txt"), "");
    EXPECT_EQ(source.ReadStart("Sprites/Sheet.png", 10), "LLLLLLLLLL");
    // Exactly the kept length still comes from memory, while one byte more, further down, has to
    // go to the source.
    EXPECT_EQ(source.ReadStart("Sprites/Sheet.png", ReadAheadSource::KEPT_START_BYTES).size(),
              ReadAheadSource::KEPT_START_BYTES);
    EXPECT_EQ(source.ReadStart("Scenes/Stall.xml", 100), "<scene/>");
    EXPECT_EQ(files->Reads(), readAhead);

    // What was not kept is read as the source would: a sound larger than a small file is held by no one until it is
    // wanted.
    EXPECT_EQ(source.Read("Sprites/Sheet.png"), LARGE);
    EXPECT_EQ(source.ReadStart("Sprites/Sheet.png", ReadAheadSource::KEPT_START_BYTES + 1).size(),
              ReadAheadSource::KEPT_START_BYTES + 1);
    EXPECT_EQ(source.Read("Audio/Line.flac"), LARGE);
    EXPECT_EQ(source.ReadStart("Audio/Song.flac", 4), "HHHH");
    // The four are the whole picture, its start plus one byte, the sound, and the start of the
    // song. The missing file is asked for after this check, so it cannot disturb the count.
    EXPECT_EQ(files->Reads(), readAhead + 4);
    EXPECT_THROW((void)source.Read("Missing.xml"), std::out_of_range);
}

TEST(ReadAheadSourceTest, ALargeFileReadAheadIsHandedOverOnce) {
    auto files = std::make_shared<CountingSource>(
        std::map<std::string, std::string>{{"Audio/Track.flac", HUGE}, {"Audio/Tick.flac", "tick"}});
    const ReadAheadSource source(files, PICTURES);
    // The missing name must neither stop the other files from being read nor keep the source from
    // becoming idle.
    source.ReadAhead({"Audio/Track.flac", "Audio/Tick.flac", "Audio/Missing.flac"});
    WaitUntilIdle(source);
    const int readAhead = files->Reads();

    EXPECT_EQ(source.Read("Audio/Track.flac"), HUGE);
    EXPECT_EQ(source.Read("Audio/Tick.flac"), "tick");
    EXPECT_EQ(files->Reads(), readAhead);
    // Kept for ever, a track would hold its memory while it plays from its own copy: the next read goes to the source.
    EXPECT_EQ(source.Read("Audio/Track.flac"), HUGE);
    EXPECT_EQ(source.Read("Audio/Tick.flac"), "tick");
    // Only the track is read again. The tick is small enough to be kept, so taking it once does
    // not use it up.
    EXPECT_EQ(files->Reads(), readAhead + 1);
}

TEST(ReadAheadSourceTest, AKeptFileIsSharedWithWhoeverHoldsItNotCopied) {
    auto files = std::make_shared<CountingSource>(
        std::map<std::string, std::string>{{"Audio/Line.flac", "line"}, {"Audio/Song.flac", HUGE}});
    const ReadAheadSource source(files, PICTURES);
    source.ReadAhead({"Audio/Song.flac"});
    WaitUntilIdle(source);
    const int readAhead = files->Reads();

    const std::shared_ptr<const std::string> line = source.ReadShared("Audio/Line.flac");
    EXPECT_EQ(*line, "line");
    // Compares the pointers, not the texts: both callers must hold the same string.
    EXPECT_EQ(source.ReadShared("Audio/Line.flac"), line) << "the second sound shares the first one's bytes";
    EXPECT_EQ(source.Read("Audio/Line.flac"), "line") << "a plain read copies, and the kept bytes stay as they were";
    EXPECT_EQ(*source.ReadShared("Audio/Line.flac"), "line");

    // A large file read ahead is handed over once; while its taker holds it, it is shared again rather than read.
    std::shared_ptr<const std::string> song = source.ReadShared("Audio/Song.flac");
    EXPECT_EQ(*song, HUGE);
    EXPECT_EQ(source.ReadShared("Audio/Song.flac"), song);
    // The bytes are still alive in `song`, so this request should find them and read nothing.
    source.ReadAhead({"Audio/Song.flac"});
    WaitUntilIdle(source);
    EXPECT_EQ(files->Reads(), readAhead) << "what is still held is not read ahead a second time";

    // Let go of, it comes from the source again.
    const std::weak_ptr<const std::string> released = song;
    song.reset();
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(*source.ReadShared("Audio/Song.flac"), HUGE);
    EXPECT_EQ(files->Reads(), readAhead + 1);
    EXPECT_THROW((void)source.ReadShared("Missing.flac"), std::out_of_range);
}

TEST(ReadAheadSourceTest, SoundsAreReadOnlyWhenWantedAndHeldByTheirTakers) {
    constexpr std::string_view SOUNDS[] = {".flac"};
    auto files = std::make_shared<CountingSource>(std::map<std::string, std::string>{
        {"Audio/Tick.flac", "tick"}, {"Audio/Tap.flac", "tap"}, {"Scenes/Stall.xml", "<scene/>"}});
    // The third argument names extensions that are not read from the start, however small the
    // files are. Without it, "tick" would be kept as in the test before.
    const ReadAheadSource source(files, PICTURES, SOUNDS);
    WaitUntilIdle(source);
    EXPECT_EQ(files->Reads(), 1) << "only the scene is read from the start";

    // Read when it is loaded, and shared while its sound holds it.
    std::shared_ptr<const std::string> tick = source.ReadShared("Audio/Tick.flac");
    EXPECT_EQ(*tick, "tick");
    EXPECT_EQ(source.ReadShared("Audio/Tick.flac"), tick);
    EXPECT_EQ(files->Reads(), 2);
    // Drops the last holder. The next call has to read again, which brings the count from 2 to 3.
    tick.reset();
    EXPECT_EQ(*source.ReadShared("Audio/Tick.flac"), "tick");
    EXPECT_EQ(files->Reads(), 3) << "let go of, a sound is not kept for the next screen";

    // A small sound read ahead for a screen is handed over once, as a large one is.
    source.ReadAhead({"Audio/Tap.flac"});
    WaitUntilIdle(source);
    EXPECT_EQ(files->Reads(), 4);
    EXPECT_EQ(source.Read("Audio/Tap.flac"), "tap");
    EXPECT_EQ(files->Reads(), 4);
    EXPECT_EQ(source.Read("Audio/Tap.flac"), "tap");
    // The first read took the bytes that were read ahead, so the second goes to the source, though
    // the file is small.
    EXPECT_EQ(files->Reads(), 5);
}

TEST(ReadAheadSourceTest, AFileThatCannotBeReadIsReportedWhenItIsAskedFor) {
    // Lists a file that it then fails to read. ReadStart is left to the base class, and has to
    // report the failure as well.
    class Unreadable final : public AssetSource {
    public:
        [[nodiscard]] std::vector<std::string> ListFiles() const override { return {"Locked.xml"}; }
        [[nodiscard]] std::string Read(const std::string& /*path*/) const override {
            throw std::runtime_error("the file cannot be read");
        }
    };
    const ReadAheadSource source(std::make_shared<Unreadable>(), PICTURES);
    // The failure happens while reading ahead, where nobody can catch it. It must neither escape
    // nor block idling, and it comes up again when the file is asked for.
    WaitUntilIdle(source);
    EXPECT_THROW((void)source.Read("Locked.xml"), std::runtime_error);
    EXPECT_THROW((void)source.ReadStart("Locked.xml", 4), std::runtime_error);
}

} // namespace
