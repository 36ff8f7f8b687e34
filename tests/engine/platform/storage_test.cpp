/*
 * Checks what the engine keeps on disk: preferences with their digest and backup, plain file
 * calls, the write queue, leftover drafts, outside names, archives and bundles. The preference
 * tests follow one pattern: set values, end the run, change or block the files, start again, then
 * compare the values and the reported errors. Quit comes before a file is changed by hand, so that
 * the ending run cannot write over the change. DiskFaults stands in for a failing disk by making a
 * chosen call, or the calls on a chosen file, fail. All files lie under the fixture's data folder.
 */
#include <fmt/format.h>
#include <functional>
#include <unistd.h>
#include <zip.h>

#include "engine/assets/text_asset.h"
#include "engine/platform/asset_bundle.h"
#include "engine/platform/disk_faults.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/write_queue.h"
#include "engine/platform/zip_archive.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

class StorageTest : public EngineTest {
protected:
    Files::Path PreferencesFile() const { return DataFolder() / "preferences.txt"; }

    // Builds a zip file from names and contents. The map is sorted, so the entries lie in the
    // archive in the order of their names, which the entry-by-entry test relies on.
    Files::Path MakeArchive(const std::map<std::string, std::string>& entries) const {
        const Files::Path path = DataFolder() / "voices.bundle";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The last argument of zip_source_buffer is 0, so libzip neither copies nor frees the
            // bytes. It reads them in zip_close, and until then the map has to stay alive.
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(archive);
        return path;
    }
};

TEST_F(StorageTest, PreferencesKeepTheirKindsAndBytesAcrossRuns) {
    // Tabs and line breaks separate the fields and records of the file, "%0A" looks like an
    // escape, and the zero byte would end a C string. Used as key and as value, each has to come
    // back unchanged.
    const std::string awkward = "a\tb\n%0A \r\0é"s;
    Preferences::SetInt("Hearts", -7);
    Preferences::SetFloat("Zoom", 0.1f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("Gone", "soon");
    Preferences::DeleteKey("Gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("Hearts"), -7);
    // Compared exactly, not nearly: the written form of a float has to give back the same float.
    EXPECT_EQ(Preferences::GetFloat("Zoom"), 0.1f);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    // A value of another kind is not converted: Hearts is an int, so the float getter gives the
    // default.
    EXPECT_EQ(Preferences::GetFloat("Hearts", 2.5f), 2.5f);
    EXPECT_EQ(Preferences::GetString("Zoom", "none"), "none");
}

TEST_F(StorageTest, PreferencesReachTheDiskSoonEvenWhileChangingAndAtOnceOnPause) {
    // A change in every frame. If each one began the wait for the write anew, no write would come
    // due during these 60 frames, and the file would be missing below.
    for (int frame = 0; frame < 60; ++frame) {
        Preferences::SetInt("Frame", frame);
        RunFrames();
    }
    Preferences::AwaitWrites();
    EXPECT_TRUE(Files::Exists(PreferencesFile()));

    Preferences::SetInt("Paused", 1);
    App().SetPaused(true);
    // Nothing is awaited between the pause and this read, so the write has to be finished when
    // SetPaused returns.
    EXPECT_NE(Files::ReadText(PreferencesFile()).find("Paused"), std::string::npos);
}

TEST_F(StorageTest, AFlushedChangeGoesToTheDiskAtOnceAndAFlushDuringAWriteFollowsIt) {
    // Gives empty text while there is no file, so that the matcher reports a mismatch instead of
    // the read throwing.
    const auto written = [this] { return Files::Exists(PreferencesFile()) ? Files::ReadText(PreferencesFile()) : ""; };
    Preferences::SetInt("Hearts", 4);
    Preferences::Flush();
    Preferences::SetInt("Hearts", 5);
    Preferences::Flush();
    // Unflushed, nothing would be written before half a second.
    RunFrames();
    Preferences::AwaitWrites();
    // The value is left open, because the first write may hold 4 or already 5. One more frame and
    // another wait have to bring 5.
    EXPECT_THAT(written(), testing::StartsWith("Hearts\tint\t"));
    RunFrames();
    Preferences::AwaitWrites();
    EXPECT_THAT(written(), testing::StartsWith("Hearts\tint\t5\n\tdigest\t"));
}

TEST_F(StorageTest, AwaitingTheWritesLandsAChangeThatWaitedForThemButNotOneThatIsNotDue) {
    const auto written = [this] { return Files::ReadText(PreferencesFile()); };
    Preferences::SetInt("Hearts", 4);
    Preferences::Flush();
    // Due at once, but the first write is still under way: a slow disk holds it back.
    Preferences::SetInt("Hearts", 5);
    Preferences::Flush();
    Preferences::AwaitWrites();
    EXPECT_THAT(written(), testing::StartsWith("Hearts\tint\t5\n"));

    // Set without a flush, so it is not yet due, and waiting for the writes does not hurry it: the
    // file keeps 5.
    Preferences::SetInt("Hearts", 6);
    Preferences::AwaitWrites();
    EXPECT_THAT(written(), testing::StartsWith("Hearts\tint\t5\n"));
}

TEST_F(StorageTest, ADamagedPreferenceLosesOnlyItselfAndIsReportedOnce) {
    Quit();
    // The last line was cut short, as by a full disk: its value would be a part of what was saved.
    Files::Write(PreferencesFile(), "Before\tint\t1\nBad\tint\t1x\n\xFF\xFE\nAfter\ttext\tcake\nCut\ttext\t{\"Ca");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Before"), 1);
    EXPECT_FALSE(Preferences::HasKey("Bad"));
    EXPECT_EQ(Preferences::GetString("After"), "cake");
    EXPECT_FALSE(Preferences::HasKey("Cut"));
    // The three are Bad, whose 1x is no whole number, the line of stray bytes, and Cut, which has
    // no line break at its end. After stands between them and is still read.
    EXPECT_TRUE(TakeError("3 of their lines could not be read"));
}

TEST_F(StorageTest, DamagedPreferencesGiveWayToTheirBackupWholeAndAreReportedOnce) {
    // Turns the a of Cake into a semicolon, as 0x61 ^ 0x5a is 0x3b. Tabs and line breaks stay
    // where they were, so the shape of the lines does not give the damage away.
    const auto flipInTheRecords = [](std::string& text) { text[text.find("Cake") + 1] ^= 0x5a; };
    // Keeps the first line with its line break. What is left is well formed, and just the absence
    // of the rest tells that it was cut.
    const auto cutAtALineBreak = [](std::string& text) { text.resize(text.find('\n') + 1); };
    const auto cutInTheMiddle = [](std::string& text) { text.resize(text.size() / 2); };
    const auto empty = [](std::string& text) { text.clear(); };
    for (const auto& damage :
         std::vector<std::function<void(std::string&)>>{flipInTheRecords, cutAtALineBreak, cutInTheMiddle, empty}) {
        // Set anew in each round, since the round before ended by deleting everything.
        Preferences::SetInt("Hearts", 4);
        Preferences::SetString("Records", R"({"Cake":{"Candles":3}})");
        Quit();
        std::string text = Files::ReadBytes(PreferencesFile());
        damage(text);
        Files::Write(PreferencesFile(), text);
        Restart();
        EXPECT_EQ(Preferences::GetInt("Hearts"), 4);
        EXPECT_EQ(Preferences::GetString("Records"), R"({"Cake":{"Candles":3}})");
        EXPECT_TRUE(TakeError("preferences.txt\" were damaged; the game goes on from their backup"));
        // The file is whole again once written.
        Restart();
        EXPECT_EQ(Preferences::GetString("Records"), R"({"Cake":{"Candles":3}})");
        Preferences::DeleteAll();
    }

    // Without a sound backup the file is read as far as it can be, and said to be damaged.
    Preferences::SetString("Records", "cake");
    Quit();
    std::string text = Files::ReadBytes(PreferencesFile());
    // Makes "cake" into "lake", which is still readable text. The value found after the restart
    // thus tells that the damaged file itself was read.
    text[text.find("cake")] = 'l';
    Files::Write(PreferencesFile(), text);
    // Takes away the sound copy, or the game would return to "cake".
    Files::Delete(DataFolder() / "preferences.backup");
    Restart();
    EXPECT_EQ(Preferences::GetString("Records"), "lake");
    EXPECT_TRUE(TakeError("were damaged and have no sound backup"));

    // A file from before files had a digest and a backup is trusted.
    Quit();
    Files::Delete(DataFolder() / "preferences.backup");
    // No digest line follows, so there is nothing to check the record against. The 3 was not set
    // anywhere before, so it can come from this file alone.
    Files::Write(PreferencesFile(), "Hearts\tint\t3\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("Hearts"), 3);
}

TEST_F(StorageTest, PreferencesTheDiskWillNotGiveComeFromTheirBackupAndAreNeverWrittenOverUnread) {
    Preferences::SetInt("Hearts", 4);
    Restart();
    // Set after the restart and before the first Get, so the test counts on the preferences being
    // read at their first use and not at the start.
    DiskFaults::Current().FailFile(PreferencesFile(), eDiskError::NO_PERMISSION, "open");
    EXPECT_EQ(Preferences::GetInt("Hearts"), 4);
    EXPECT_TRUE(TakeError("the game goes on from their backup"));
    Preferences::AwaitWrites();
    DiskFaults::Current().Clear();
    Restart();
    EXPECT_EQ(Preferences::GetInt("Hearts"), 4);

    // With neither copy to be had, what the child does in this run is not written over them.
    const std::string kept = Files::ReadBytes(PreferencesFile());
    // The checks above have already loaded the preferences. A new run has to read them again, and
    // so meets the two faults below.
    Restart();
    DiskFaults::Current().FailFile(PreferencesFile(), eDiskError::INPUT_OUTPUT, "read");
    DiskFaults::Current().FailFile(DataFolder() / "preferences.backup", eDiskError::INPUT_OUTPUT, "read");
    // The default, since neither copy could be read.
    EXPECT_EQ(Preferences::GetInt("Hearts"), 0);
    EXPECT_TRUE(TakeError("Progress cannot be kept: the preferences could not be read"));
    Preferences::SetInt("Hearts", 1);
    // A pause writes changes at once, which makes it the sharpest test here: even so, both files
    // have to keep their bytes.
    App().SetPaused(true);
    Restart();
    EXPECT_EQ(Files::ReadBytes(PreferencesFile()), kept);
    // Compared with the bytes of the main file: after an ordinary write the two copies are
    // identical.
    EXPECT_EQ(Files::ReadBytes(DataFolder() / "preferences.backup"), kept);
}

TEST_F(StorageTest, ABackupTheDiskWillNotGiveOutlivesARunBesideADamagedOrMissingFile) {
    const Files::Path backup = DataFolder() / "preferences.backup";
    // Lines that fit no record and no digest, so that the file is there but gives nothing.
    const auto noise = [this] { Files::Write(PreferencesFile(), "\xFF\xFE\x01 not a line of ours\n\x80"); };
    const auto gone = [this] { Files::Delete(PreferencesFile()); };
    for (const auto& damage : std::vector<std::function<void()>>{noise, gone}) {
        Preferences::SetInt("Hearts", 4);
        Quit();
        const std::string kept = Files::ReadBytes(backup);
        damage();
        Restart();
        // With the main file spoiled, the backup is the last copy of the 4. It is there but cannot
        // be opened, which must not be taken for having none.
        DiskFaults::Current().FailFile(backup, eDiskError::NO_PERMISSION, "open");
        EXPECT_EQ(Preferences::GetInt("Hearts"), 0);
        EXPECT_TRUE(TakeError("Progress cannot be kept"));
        // The result is not checked, because the two kinds of damage need not both lead to this
        // report.
        TakeError("were damaged");
        // The child plays on, and the game is closed and opened twice once the backup can be read again.
        Preferences::SetInt("Hearts", 1);
        App().SetPaused(true);
        DiskFaults::Current().Clear();
        // The 1 set in the blocked run must not have reached the backup, or the 4 would be lost
        // for good.
        EXPECT_EQ(Files::ReadBytes(backup), kept);
        Restart();
        EXPECT_EQ(Preferences::GetInt("Hearts"), 4);
        TakeError("the game goes on from their backup");
        // The second start shows that the first one, having recovered the value, also left files
        // that can be read.
        Restart();
        EXPECT_EQ(Preferences::GetInt("Hearts"), 4);
        Preferences::DeleteAll();
    }
}

TEST_F(StorageTest, EachKindOfDiskErrorFailsTheCallItIsSetForAndLeavesTheFileAsItWas) {
    const Files::Path file = DataFolder() / "kept.txt";
    Files::Write(file, "old");
    for (const auto& [error, text] : {std::pair{eDiskError::NO_PERMISSION, "Permission denied"},
                                      std::pair{eDiskError::NO_SPACE, "No space left on device"},
                                      std::pair{eDiskError::INPUT_OUTPUT, "Input/output error"},
                                      std::pair{eDiskError::SHORT_WRITE, "No space left on device"}}) {
        // The folder, the draft opened, written, and put in the file's place.
        for (int call = 1; call <= 4; ++call) {
            // The number counts the disk calls from here on: 1 is the folder, 2 the opening of the
            // draft, 3 the writing and 4 the move into place. At each of them the old contents
            // have to survive.
            DiskFaults::Current().FailCall(call, error);
            EXPECT_THAT([&] { Files::Write(file, "new and longer"); },
                        testing::ThrowsMessage<FileError>(testing::HasSubstr(text)));
            EXPECT_EQ(Files::ReadBytes(file), "old");
            // The kept file has to be the one entry; a draft that was not cleared away would be
            // listed as a second.
            EXPECT_THAT(Files::List(DataFolder()), testing::ElementsAre(file)) << "a draft is left";
        }
        // Set again before each operation, so that it is that operation's own first call that
        // fails.
        DiskFaults::Current().FailCall(1, error);
        EXPECT_THROW(Files::ReadBytes(file), FileError);
        DiskFaults::Current().FailCall(1, error);
        EXPECT_THROW(Files::Delete(file), FileError);
        DiskFaults::Current().FailCall(1, error);
        EXPECT_THROW(Files::List(DataFolder()), FileError);
        DiskFaults::Current().FailCall(1, error);
        EXPECT_THROW(Files::Space(DataFolder()), FileError);
        // Names the call that failed last, which shows that the fault met the query for space and
        // not some other call.
        EXPECT_EQ(DiskFaults::Current().FailedCall()->verb, "free space");
    }
    EXPECT_EQ(Files::ReadBytes(file), "old");
}

TEST_F(StorageTest, ADataFolderIsUnusableOnlyWhenEmptyOrAFileStandsInItsWay) {
    Files::Write(DataFolder() / "file", "");
    EXPECT_EQ(Folders::Unusable(""), "no folder is named");
    EXPECT_EQ(Folders::Unusable(DataFolder() / "file"),
              fmt::format("\"{}\" is a file, not a folder", (DataFolder() / "file").string()));
    // The path asked about lies below the file, and the message names the file that stands in the
    // way, not the whole path.
    EXPECT_EQ(Folders::Unusable(DataFolder() / "file/below"),
              fmt::format("\"{}\" is a file, not a folder", (DataFolder() / "file").string()));
    // Neither folder exists yet. That is no obstacle, and an empty reason means usable.
    EXPECT_EQ(Folders::Unusable(DataFolder() / "new/deeper"), "");
    EXPECT_EQ(Folders::Unusable(DataFolder()), "");

    DiskFaults::Current().FailFile(DataFolder(), eDiskError::NO_PERMISSION, "create folder");
    Folders::CheckDataIsWritable();
    EXPECT_TRUE(TakeError(fmt::format("Progress cannot be kept: nothing can be written in the data folder \"{}\" "
                                      "(Permission denied)",
                                      DataFolder().string())));
}

TEST_F(StorageTest, APreferencesFileThatIsGoneComesBackFromItsBackup) {
    Preferences::SetInt("Hearts", 4);
    Quit();
    // Deleted after Quit, since a run still going could write the file again.
    Files::Delete(PreferencesFile());
    Restart();
    EXPECT_EQ(Preferences::GetInt("Hearts"), 4);
}

TEST_F(StorageTest, PreferencesThatCannotBeWrittenAreReportedOnceAndWrittenWhenTheyCan) {
    const Files::Path blocked = PreferencesFile();
    // A folder in the file's place makes every write fail, as a read-only disk would.
    Files::Write(blocked / "in the way", "");
    Preferences::SetInt("Hearts", 1);
    Preferences::Flush();
    RunSeconds(0.5f);
    Preferences::AwaitWrites();
    EXPECT_TRUE(TakeError("The preferences cannot be kept"));
    Preferences::SetInt("Hearts", 2);
    Preferences::Flush();
    // Long enough for further attempts at the write. The first report was taken above, so a match
    // below would be a second one.
    RunSeconds(31);
    EXPECT_FALSE(WasLogged("The preferences cannot be kept"));

    // With the way free again the same run has to manage the write, without a restart first.
    Files::DeleteFolder(blocked);
    Preferences::SetInt("Hearts", 9);
    Preferences::Flush();
    Restart();
    EXPECT_EQ(Preferences::GetInt("Hearts"), 9);
}

TEST_F(StorageTest, QueuedWritesLandInTheOrderGivenAndSayWhichFailed) {
    const Files::Path folder = DataFolder() / "queued";
    Files::Write(folder / "taken" / "1.png", "picture");
    // Declared outside the block, because the results are checked after the queue has been
    // destroyed.
    std::vector<WriteQueue::Finished> finished;
    {
        WriteQueue writes;
        // Twenty writes to one file: written out of order, an older number could be the one that
        // stays. Their results take the places 0 to 19.
        for (int count = 1; count <= 20; ++count) {
            writes.Add(folder / "hearts.txt", std::to_string(count));
        }
        // The path is a folder, so this write fails, as result 20. The one after it has to go
        // through all the same, as result 21.
        writes.Add(folder / "taken", "in place of a folder");
        writes.Add(folder / "last.txt", "cake");
        writes.Finish();
        EXPECT_FALSE(writes.IsBusy());
        for (WriteQueue::Finished& write : writes.TakeFinished()) {
            finished.push_back(std::move(write));
        }
        // Each result is handed over once, so a second call gives none.
        EXPECT_TRUE(writes.TakeFinished().empty());
        // What is still queued when the queue ends reaches the disk all the same.
        writes.Add(folder / "hearts.txt", "21");
    }
    EXPECT_EQ(Files::ReadText(folder / "hearts.txt"), "21");
    EXPECT_EQ(Files::ReadText(folder / "last.txt"), "cake");
    // 20 counts, the failed write and the last one make 22. The "21" was added after the results
    // were taken and is not among them.
    ASSERT_EQ(finished.size(), 22U);
    EXPECT_TRUE(
        std::ranges::all_of(finished.begin(), finished.begin() + 20, [](const auto& write) { return !write.error; }));
    EXPECT_EQ(finished[20].file, folder / "taken");
    EXPECT_TRUE(finished[20].error.has_value());
    EXPECT_FALSE(finished[21].error.has_value());
}

TEST_F(StorageTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    const Files::Path folder = DataFolder() / "pictures";
    Files::Write(folder / "cake" / "1.png", "picture");
    EXPECT_THROW(Files::Write(folder / "cake", "in place of a folder"), FileError);
    EXPECT_THROW(Files::ReadBytes(folder / "cake"), FileError);
    // The picture is the one file left: no draft remains, and the folder in the way was not
    // replaced.
    EXPECT_EQ(Files::ListDeep(folder), std::vector{folder / "cake" / "1.png"});
}

TEST_F(StorageTest, DraftsOfRunsThatEndedAreDeletedAtTheNextStart) {
    // A run killed between writing a draft and putting it in place leaves "<file>.<run>.tmp" behind.
    const Files::Path pictures = DataFolder() / "pictures";
    // Each file with whether it has to survive the start. The number in a draft's name is a
    // process id: 999999999 is beyond what Linux gives out, 1 is the first process, which runs as
    // long as the system does, and getpid() is this test itself. The notes files miss the pattern
    // by a longer ending, no number, or a letter in it.
    const std::vector<std::pair<Files::Path, bool>> files = {
        {DataFolder() / "preferences.txt.999999999.tmp", false}, // no such run
        {pictures / "cake.png.999999998.tmp", false},
        {DataFolder() / "preferences.txt.1.tmp", true}, // a run still going
        {DataFolder() / fmt::format("save.ssf.{}.tmp", getpid()), true},
        {DataFolder() / "notes.999999999.tmpx", true},
        {DataFolder() / "notes.tmp", true},
        {DataFolder() / "notes.x1.tmp", true},
        {DataFolder() / "preferences.txt", true},
    };
    for (const auto& [file, kept] : files) {
        Files::Write(file, "bytes");
    }
    Restart();
    for (const auto& [file, kept] : files) {
        EXPECT_EQ(Files::Exists(file), kept) << file;
    }
}

TEST_F(StorageTest, OutsideNamesCannotLeaveTheirFolder) {
    // A step up is allowed as long as the result stays in the folder.
    EXPECT_EQ(Files::Inside("/game", "a/../b"), "/game/b");
    // "/game/../game2" comes to "/game2", which begins with the letters of "/game", so comparing
    // the beginnings of the texts would not be enough. The others climb out, start at the root, or
    // hold a zero byte, which would cut the path short for the system.
    for (const std::string& name : {"../game2"s, "a/../../b"s, "/etc/passwd"s, "a\0b"s}) {
        EXPECT_FALSE(Files::Inside("/game", name)) << name;
    }
    EXPECT_EQ(Files::SafeName("Île-de-France St. Paul"), "Île-de-France St. Paul");
    // Alone, the two dots would mean the parent folder, so they are escaped.
    EXPECT_EQ(Files::SafeName(".."), "%2E%2E");
    // Here the dots may stay: with the slash escaped they are part of an ordinary name. The
    // percent sign is escaped too, so that it cannot be taken for the start of an escape.
    EXPECT_EQ(Files::SafeName("../a\\\0%"s), "..%2Fa%5C%00%25");
}

TEST_F(StorageTest, AnArchiveIsReadEntryByEntryInPieces) {
    ZipArchive archive = ZipArchive::Open(MakeArchive({{"a.txt", "sprinkles"}, {"b.txt", ""}}));
    // Smaller than the first entry on purpose: the 9 bytes of "sprinkles" come as 5 and then 4.
    std::array<char, 5> buffer{};
    EXPECT_EQ(archive.NextEntry()->name, "a.txt");
    EXPECT_EQ(archive.Read(buffer), 5);
    EXPECT_EQ(std::string_view(buffer.data(), archive.Read(buffer)), "kles");
    EXPECT_EQ(archive.NextEntry()->name, "b.txt");
    // Zero means the end of the entry, which an empty one reaches at once.
    EXPECT_EQ(archive.Read(buffer), 0);
    EXPECT_EQ(archive.NextEntry(), nullptr);
}

TEST_F(StorageTest, ABundleGivesItsAssetsUntilUnloaded) {
    const auto bundle = AssetBundle::Open(MakeArchive({{"Lines/Hello.txt", "hello"}}));
    EXPECT_EQ(bundle->Load<TextAsset>("Lines/Hello")->Text(), "hello");
    // The short name finds the same object as the full path, not a second copy, since the two
    // results are compared as they are returned.
    EXPECT_EQ(bundle->Load<TextAsset>("Hello"), bundle->Load<TextAsset>("Lines/Hello"));
    EXPECT_EQ(AssetBundle::Loaded(), std::vector{bundle});

    bundle->Unload();
    EXPECT_EQ(bundle->Load<TextAsset>("Hello"), nullptr);
    EXPECT_TRUE(AssetBundle::Loaded().empty());

    // Begins with the two letters of a zip signature, but nothing after them is an archive. The
    // result is null and an error is logged; nothing is thrown.
    EXPECT_EQ(AssetBundle::FromBytes("PK but no archive"), nullptr);
    EXPECT_TRUE(TakeError("Could not read the archive"));
}
