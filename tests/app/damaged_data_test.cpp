#include "drive/player.h"
#include "drive/script.h"
#include "engine/base/log.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() {
    return fs::canonical(AppOptions::DefaultResourceFolder().parent_path() / "test-resources/../play");
}

/// What a child who comes back does: the map, an activity left through its pause panel, and the map again after the
/// game has been closed.
constexpr const char* COMING_BACK = R"(
until view MAIN_MENU within 60
tap PlayButton
until view WORLD_MAP_VIEW within 30
include parts/home_from_pause.play BALLOON
restart
until view MAIN_MENU
tap PlayButton
until view WORLD_MAP_VIEW within 30
)";

/// Saved progress of every kind: the preferences, the signed save file and its backup, and a slush's pictures.
constexpr const char* FIRST_GAME = R"(
include parts/tutorial.play
include parts/slush_booth.play Citro TrampolineMeter 1
)";

/// Takes away the superuser's right to write where the permissions forbid it, so that a read-only folder is one.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions() {
        if (syscall(SYS_capget, &m_Header, m_Kept.data()) != 0) {
            return;
        }
        auto reduced = m_Kept;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            reduced[capability / 32].effective &= ~(1U << (capability % 32));
        }
        m_IsReduced = syscall(SYS_capset, &m_Header, reduced.data()) == 0;
    }
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;
    ~WithoutOverridingPermissions() {
        if (m_IsReduced) {
            syscall(SYS_capset, &m_Header, m_Kept.data());
        }
    }

private:
    __user_cap_header_struct m_Header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Kept{};
    bool m_IsReduced = false;
};

/// No file can grow by a single byte, as on a full disk.
class WithFullDisk {
public:
    WithFullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Kept);
        m_KeptHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = 0, .rlim_max = m_Kept.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    WithFullDisk(const WithFullDisk&) = delete;
    WithFullDisk& operator=(const WithFullDisk&) = delete;
    ~WithFullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Kept);
        std::signal(SIGXFSZ, m_KeptHandler);
    }

private:
    rlimit m_Kept{};
    void (*m_KeptHandler)(int) = nullptr;
};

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

class DamagedDataTest : public testing::Test {
public:
    ~DamagedDataTest() override { fs::current_path(m_PreviousFolder); }

protected:
    DamagedDataTest() : m_PreviousFolder(fs::current_path()) {
        // Screenshots land here.
        fs::current_path(m_Screenshots.Path());
        EXPECT_THAT(Play(FIRST_GAME, m_Seed.Path()), testing::Each(testing::IsEmpty()));
    }

    /// The errors that the game logged, each time it was opened; a failed line of the script is one too.
    std::vector<std::vector<std::string>> Play(const char* script, const fs::path& dataFolder) {
        std::vector<std::vector<std::string>> launches;
        std::ostringstream output;
        Drive::Player player({.dataFolder = dataFolder, .failureShot = "failure.png"}, output);
        player.GetLog().AllowErrors("");
        player.AddSetting([&launches] {
            std::vector<std::string>& errors = launches.emplace_back();
            Log::Written().Add(Callback<eLogLevel, std::string_view>::Unowned([&errors](eLogLevel level, auto text) {
                if (level == eLogLevel::Error) {
                    errors.emplace_back(text);
                }
            }));
        });
        std::istringstream source(script);
        if (!player.Play(Drive::ParseScript(source, "script", PlayFolder()))) {
            launches.push_back({output.str()});
        }
        return launches;
    }

    /// A copy of the saved game to spoil.
    fs::path Copy(const std::string& name) {
        const fs::path copy = m_Copies.Path() / name;
        fs::copy(m_Seed.Path(), copy, fs::copy_options::recursive);
        return copy;
    }

    /// Plays the child's coming back on the folder made read-only, for any user.
    void PlayReadOnly(const fs::path& folder);

    std::vector<fs::path> SavedFiles() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Seed.Path())) {
            if (entry.is_regular_file()) {
                files.push_back(fs::relative(entry.path(), m_Seed.Path()));
            }
        }
        return files;
    }

    Drive::ScratchFolder m_Screenshots;
    Drive::ScratchFolder m_Seed;
    Drive::ScratchFolder m_Copies;
    fs::path m_PreviousFolder;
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
        const fs::path folder = isNew ? m_Copies.Path() / "new and read-only" : Copy("read-only");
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
}

TEST_F(DamagedDataTest, AFullDiskIsOneClearErrorAndTheGamePlaysOn) {
    const fs::path folder = Copy("full");
    std::vector<std::vector<std::string>> launches;
    {
        const WithErrorsInFile log(m_Copies.Path() / "errors.txt");
        const WithFullDisk full;
        launches = Play(COMING_BACK, folder);
    }
    EXPECT_THAT(launches, OneErrorEachLaunch()) << testing::PrintToString(launches);
}

} // namespace
