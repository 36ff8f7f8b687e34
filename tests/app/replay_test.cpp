#include "drive/player.h"
#include "drive/script.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// From the splash through the menu, then random play: scenes read a few objects a frame, pictures decoded in the
/// background, preferences written beside the frames.
constexpr const char* RANDOM_PLAY = "wait 8\nmonkey 20\nshot end.png\n";
constexpr uint32_t SEED = 7;
/// All the log a short play says.
constexpr size_t ALL_LINES = 100'000;

struct PlayedGame {
    std::vector<std::string> log;
    int frames = 0;
    std::string screenshot;
};

/// Every core spins while it lives, as another program's work does.
class BusyCores {
public:
    BusyCores() {
        for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core) {
            m_Spinners.emplace_back([this] { Spin(); });
        }
    }
    ~BusyCores() {
        m_IsDone = true;
        for (std::thread& spinner : m_Spinners) {
            spinner.join();
        }
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    void Spin() const {
        volatile uint64_t sum = 0;
        while (!m_IsDone) {
            sum = sum + 1;
        }
    }

    std::atomic<bool> m_IsDone = false;
    std::vector<std::thread> m_Spinners;
};

PlayedGame PlayFromTheSeed() {
    const Drive::ScratchFolder data;
    const Drive::ScratchFolder screenshots;
    const fs::path previousFolder = fs::current_path();
    fs::current_path(screenshots.Path());
    std::ostringstream output;
    PlayedGame run;
    {
        Drive::Player player({.dataFolder = data.Path(), .seed = SEED, .drawsEveryFrame = true}, output);
        std::istringstream source(RANDOM_PLAY);
        EXPECT_TRUE(player.Play(Drive::ParseScript(source, "random", screenshots.Path()))) << output.str();
        run.log = player.GetLog().Last(ALL_LINES);
        run.frames = player.FramesPlayed();
    }
    fs::current_path(previousFolder);
    std::ifstream shot(screenshots.Path() / "end.png", std::ios::binary);
    run.screenshot.assign(std::istreambuf_iterator<char>(shot), {});
    return run;
}

// However the frames and the background work race on a loaded machine, a seed plays the same game.
TEST(ReplayTest, ARandomPlayReplaysItsSeedWhileEveryCoreIsBusy) {
    const BusyCores busy;
    const PlayedGame first = PlayFromTheSeed();
    const PlayedGame second = PlayFromTheSeed();

    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_FALSE(first.screenshot.empty());
    EXPECT_TRUE(first.screenshot == second.screenshot) << "the final screens differ";
}

} // namespace
