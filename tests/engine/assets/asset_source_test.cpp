/*
 * Writes one small file to a temporary folder and reads it back through FolderSource, whole and in
 * part, including the failures for a missing file and a folder.
 */
#include "engine/assets/asset_source.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class FolderSourceTest : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes running side by side out of each other's folder.
        m_Folder = fs::temp_directory_path() / fmt::format("folder_source_{}", ::getpid());
        fs::create_directories(m_Folder / "Pictures");
        // The explicit length of 8 keeps the zero byte in the middle, which catches reading that
        // stops at a terminator.
        std::ofstream(m_Folder / "Pictures/Lantern.txt", std::ios::binary) << std::string("lan\0tern", 8);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    fs::path m_Folder;
};

TEST_F(FolderSourceTest, ReadsAWholeFileOrJustItsStart) {
    const FolderSource source(m_Folder);
    EXPECT_EQ(source.ListFiles(), std::vector<std::string>{"Pictures/Lantern.txt"});
    EXPECT_EQ(source.Read("Pictures/Lantern.txt"), std::string("lan\0tern", 8));
    EXPECT_EQ(source.ReadStart("Pictures/Lantern.txt", 4), std::string("lan\0", 4));
    // Asking for more than there is gives the whole file, without padding or an error.
    EXPECT_EQ(source.ReadStart("Pictures/Lantern.txt", 100), std::string("lan\0tern", 8));
    EXPECT_THROW((void)source.Read("Pictures/Missing.txt"), std::runtime_error);
    EXPECT_THROW((void)source.ReadStart("Pictures/Missing.txt", 4), std::runtime_error);
    // A folder is no file.
    EXPECT_THROW((void)source.Read("Pictures"), std::runtime_error);
}

} // namespace
