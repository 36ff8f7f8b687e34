#include "app/saved_game_test.h"
#include "engine/base/strings.h"
#include "support/full_disk.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The error stream goes to a file, as a launcher's log does: on a full disk it can no more be written than the saves.
class WithErrorsInFile {
public:
    explicit WithErrorsInFile(const fs::path& file) : m_Kept(dup(STDERR_FILENO)) {
        const int stream = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(stream, STDERR_FILENO);
        close(stream);
    }
    WithErrorsInFile(const WithErrorsInFile&) = delete;
    WithErrorsInFile& operator=(const WithErrorsInFile&) = delete;
    ~WithErrorsInFile() {
        dup2(m_Kept, STDERR_FILENO);
        close(m_Kept);
    }

private:
    int m_Kept;
};

class DamagedDataTest : public SavedGameTest {
protected:
    /// Plays the child's coming back on the folder made read-only, for any user.
    void PlayReadOnly(const fs::path& folder);
};

void Garble(const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x89PNG{\"Signed\":\t\x01\xff not what was saved\n\t\t";
}

void CutInHalf(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) / 2);
}

/// A few bytes changed in the middle: what is left still reads, but is not what was saved.
void FlipBytes(const fs::path& file) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekg(static_cast<std::streamoff>(fs::file_size(file) / 3));
    std::string bytes(8, '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ 0x5a);
    }
    stream.seekp(static_cast<std::streamoff>(fs::file_size(file) / 3));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Empty(const fs::path& file) {
    fs::resize_file(file, 0);
}

/// Each time the game is opened, the one error that says what is wrong.
testing::Matcher<std::vector<std::vector<std::string>>> OneErrorEachLaunch() {
    return testing::AllOf(testing::SizeIs(2), testing::Each(testing::SizeIs(1)));
}

TEST_F(DamagedDataTest, AnySavedFileDamagedIsOneClearErrorAndTheGamePlaysOn) {
    // Coming back reads neither the backup of a sound save file nor the picture of a slush that is not drunk.
    const std::set<std::string> unread = {"appSaveFile.ssfbackup", "preferences.backup", "Slush0.png"};
    const std::vector<fs::path> files = SavedFiles();
    ASSERT_GE(files.size(), 4U);
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        for (const auto& [damage, spoil] : {std::pair{"garbled", &Garble}, std::pair{"cut in half", &CutInHalf},
                                            std::pair{"flipped", &FlipBytes}, std::pair{"emptied", &Empty}}) {
            const fs::path folder = Copy(fmt::format("{}-{}", name, damage));
            spoil(folder / file);
            const std::vector<std::vector<std::string>> launches = Play(COMING_BACK, folder);
            ASSERT_EQ(launches.size(), 2U) << name << " " << damage << ":\n" << testing::PrintToString(launches);
            const auto saysWhich = testing::ElementsAre(testing::HasSubstr(name));
            if (unread.contains(name)) {
                EXPECT_THAT(launches[0], testing::IsEmpty()) << name << " " << damage;
            } else {
                EXPECT_THAT(launches[0], saysWhich) << name << " " << damage;
            }
            // A saved game or the preferences are whole again once written; a damaged picture is said again.
            EXPECT_THAT(launches[1], testing::AnyOf(testing::IsEmpty(), saysWhich)) << name << " " << damage;
        }
    }
}

TEST_F(DamagedDataTest, AReadOnlyDataFolderIsOneClearErrorAndTheGamePlaysOn) {
    for (const bool isNew : {false, true}) {
        const fs::path folder = isNew ? Copies() / "new and read-only" : Copy("read-only");
        fs::create_directories(folder);
        PlayReadOnly(folder);
    }
}

void DamagedDataTest::PlayReadOnly(const fs::path& folder) {
    constexpr fs::perms WRITING = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), WRITING, fs::perm_options::remove);
    }
    fs::permissions(folder, WRITING, fs::perm_options::remove);
    std::vector<std::vector<std::string>> launches;
    {
        const WithoutOverridingPermissions asAnyUser;
        launches = Play(COMING_BACK, folder);
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_THAT(launches, OneErrorEachLaunch()) << folder << testing::PrintToString(launches);
    const auto saysSo = testing::AllOf(testing::HasSubstr("Progress cannot be kept"),
                                       testing::HasSubstr(folder.string()), testing::HasSubstr("Permission denied"));
    EXPECT_THAT(launches, testing::Each(testing::Each(saysSo))) << testing::PrintToString(launches);
}

TEST_F(DamagedDataTest, AFileOrFolderThatCannotBeReadCostsThatAloneAndIsNotWrittenOver) {
    const KeptProgress saved = ProgressIn(Seed());
    ASSERT_FALSE(saved.hearts.empty());
    // Each saved file, and each folder that holds one but the data folder itself.
    std::set<fs::path> unreadable;
    for (const fs::path& file : SavedFiles()) {
        for (fs::path part = file; !part.empty(); part = part.parent_path()) {
            unreadable.insert(part);
        }
    }
    for (const fs::path& file : unreadable) {
        const std::string name = file.filename().string();
        const fs::path folder = Copy("unreadable-" + Strings::Replace(file.string(), "/", "-"));
        const fs::perms kept = fs::status(folder / file).permissions();
        fs::permissions(folder / file, fs::perms::none);
        std::vector<std::vector<std::string>> launches;
        {
            const WithoutOverridingPermissions asAnyUser;
            launches = Play(COMING_BACK, folder);
        }
        fs::permissions(folder / file, kept);
        ASSERT_EQ(launches.size(), 2U) << name << ":\n" << testing::PrintToString(launches);
        // Read, it is said once a launch, and a copy from its backup is readable again at the second; the folder of
        // both the configurations and the save file is said once for each.
        EXPECT_THAT(launches, testing::Each(testing::AllOf(testing::SizeIs(testing::Le(name == "files" ? 2 : 1)),
                                                           testing::Each(testing::HasSubstr(name)))))
            << name << ":\n"
            << testing::PrintToString(launches);
        EXPECT_THAT(Lost(saved, ProgressIn(folder)), testing::IsEmpty()) << name;
    }
}

TEST_F(DamagedDataTest, AMissingPictureOrAFileInPlaceOfItsFolderIsOneClearError) {
    const fs::path picture = "files/Textures/EntityData/Slush/SlushGlass0.png";
    ASSERT_TRUE(fs::exists(Seed() / picture));
    // The slush of the saved game was drunk; here it still waits in its place.
    const auto undrunk = [](int launch) {
        if (launch == 1) {
            ChangeRecord("SlushGlass0", R"("Empty":true)", R"("Empty":false)");
        }
    };
    const fs::path removed = Copy("removed");
    fs::remove(removed / picture);
    EXPECT_THAT(Play(COMING_BACK, removed, undrunk),
                testing::Each(testing::ElementsAre(testing::HasSubstr("SlushGlass0.png is missing"))));

    const fs::path blocked = Copy("blocked");
    fs::remove_all(blocked / "files/Textures");
    std::ofstream(blocked / "files/Textures") << "not a folder";
    EXPECT_THAT(Play(COMING_BACK, blocked, undrunk),
                testing::Each(testing::ElementsAre(testing::HasSubstr("Textures\" is a file, not a folder"))));
}

TEST_F(DamagedDataTest, AFullDiskIsOneClearErrorAndTheGamePlaysOn) {
    const fs::path folder = Copy("full");
    std::vector<std::vector<std::string>> launches;
    {
        const WithErrorsInFile log(Copies() / "errors.txt");
        const WithFullDisk full;
        launches = Play(COMING_BACK, folder);
    }
    EXPECT_THAT(launches, OneErrorEachLaunch()) << testing::PrintToString(launches);
}

} // namespace
