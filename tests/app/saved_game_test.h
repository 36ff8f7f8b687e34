#pragma once

#include "drive/scratch_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <linux/capability.h>

/// Takes away the superuser's right to read and write where the permissions forbid it, so that a read-only folder or
/// an unreadable file is one.
class WithoutOverridingPermissions {
public:
    WithoutOverridingPermissions();
    WithoutOverridingPermissions(const WithoutOverridingPermissions&) = delete;
    WithoutOverridingPermissions& operator=(const WithoutOverridingPermissions&) = delete;
    ~WithoutOverridingPermissions();

private:
    __user_cap_header_struct m_Header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Kept{};
    bool m_IsReduced = false;
};

/// What a data folder keeps of the child's game, as far as it can be read.
struct KeptProgress {
    /// Of the preferences and the save file: a key may move from the one into the other.
    std::set<std::string> keys;
    /// By meter.
    std::map<std::string, int> hearts;
    /// Relative to the data folder.
    std::set<std::filesystem::path> pictures;
};

KeptProgress ProgressIn(const std::filesystem::path& dataFolder);
/// In the map's records of the running game, the first text `from` after the record's id becomes `to`.
void ChangeRecord(const std::string& id, const std::string& from, const std::string& to);
/// What the first kept and the second has lost, one line each, less what lies in the file that may be lost.
std::vector<std::string> Lost(const KeptProgress& before, const KeptProgress& after,
                              const std::filesystem::path& mayBeLost = {});

/// A game saved once by play, the tutorial and a slush, to be copied, spoiled and played again.
class SavedGameTest : public testing::Test {
public:
    ~SavedGameTest() override;

    /// The errors that the game logged, each time it was opened; a failed line of the script is one too. The setting is
    /// made before each launch.
    static std::vector<std::vector<std::string>> Play(const char* script, const std::filesystem::path& dataFolder,
                                                      const std::function<void(int launch)>& setting = {});

protected:
    SavedGameTest();

    /// A copy of the saved game to spoil.
    std::filesystem::path Copy(const std::string& name) const;
    /// The files of the saved game, relative to its folder.
    [[nodiscard]] std::vector<std::filesystem::path> SavedFiles() const;
    [[nodiscard]] const std::filesystem::path& Seed() const { return m_Seed.Path(); }
    [[nodiscard]] const std::filesystem::path& Copies() const { return m_Copies.Path(); }

private:
    Drive::ScratchFolder m_Screenshots;
    Drive::ScratchFolder m_Seed;
    Drive::ScratchFolder m_Copies;
    std::filesystem::path m_PreviousFolder;
};

/// What a child who comes back does: the map, an activity left through its pause panel, and the map again after the
/// game has been closed.
inline constexpr const char* COMING_BACK = R"(
until view MAIN_MENU within 60
tap PlayButton
until view WORLD_MAP_VIEW within 30
include parts/home_from_pause.play BALLOON
restart
until view MAIN_MENU
tap PlayButton
until view WORLD_MAP_VIEW within 30
)";
