/*
 * Plays a whole scripted game in a fresh data folder with the guard installed, then checks that
 * the game asked for no internet socket and that no file it left there is a sound recording. Where
 * the guard cannot be installed, the test is skipped.
 */
#include "drive/player.h"
#include "drive/script.h"
#include "internet_guard.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

fs::path PlayScript(const std::string& name) {
    return fs::canonical(AppOptions::DefaultResourceFolder().parent_path() / "test-resources/../play" / name);
}

/// The first bytes of every sound file the game could have written.
bool IsRecording(const fs::path& file) {
    // A file shorter than four bytes leaves NULs in the text, so it cannot match the mark; a .wav
    // file counts whatever it holds.
    std::ifstream stream(file, std::ios::binary);
    std::string start(4, '\0');
    stream.read(start.data(), static_cast<std::streamsize>(start.size()));
    return file.extension() == ".wav" || start == "RIFF";
}

TEST(ShippedGameTest, AWholeGameOpensNoConnectionAndKeepsNoRecording) {
    if (!InternetGuard::Install()) {
        GTEST_SKIP() << "This system cannot filter the game's calls.";
    }
    const Drive::ScratchFolder data;
    const Drive::ScratchFolder screenshots;
    const fs::path script = PlayScript("whole_game.play");
    const fs::path previousFolder = fs::current_path();
    fs::current_path(screenshots.Path());
    std::ostringstream output;
    {
        Drive::Player player({.dataFolder = data.Path(), .failureShot = "failure.png"}, output);
        EXPECT_TRUE(player.Play(Drive::ReadScript(script))) << output.str();
    }
    fs::current_path(previousFolder);

    EXPECT_EQ(InternetGuard::Tries(), 0) << "The game asked for an internet connection.";
    // This deliberate try shows that the guard was refusing and counting, without which the zero
    // above would prove nothing.
    EXPECT_EQ(socket(AF_INET, SOCK_STREAM, 0), -1) << "The guard itself lets one through.";
    EXPECT_EQ(InternetGuard::Tries(), 1);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.Path())) {
        EXPECT_FALSE(entry.is_regular_file() && IsRecording(entry.path())) << entry.path() << " holds a recording.";
    }
}

} // namespace
