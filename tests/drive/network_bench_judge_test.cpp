#include "drive/scratch_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int FIRST_FRAME = 3;
constexpr double LONGEST_MS = 100.0;
constexpr double MOST_MB = 450.0;

/// One of a play's longest frames, in the form of the player's stats.
nlohmann::json Frame(int number, double milliseconds, double shownMilliseconds, double cpuMilliseconds,
                     double dueWorkWaited = 0.0) {
    nlohmann::json within = nlohmann::json::object();
    if (dueWorkWaited > 0.0) {
        within["due_work_waited"] = dueWorkWaited;
    }
    return {{"frame", number},
            {"ms", milliseconds},
            {"shown_ms", shownMilliseconds},
            {"cpu_ms", cpuMilliseconds},
            {"decoding_waited_ms", 0.0},
            {"spent_ms", {{"cause", "messages"}, {"steps", nlohmann::json::object()}, {"within", within}}}};
}

struct Case {
    const char* name;
    std::vector<nlohmann::json> frames;
    double peakMegabytes;
    /// The figures and verdict that the network bench prints for the case.
    const char* judged;
};

void PrintTo(const Case& each, std::ostream* stream) {
    *stream << each.name;
}

class NetworkBenchJudgeTest : public testing::TestWithParam<Case> {
protected:
    /// What the judge prints for a play whose longest frames are these.
    std::string Judge(const Case& each) {
        nlohmann::json stats = {{"peak_rss_mb", each.peakMegabytes}};
        stats["longest"] = each.frames;
        stats["longest_shown"] = each.frames;
        const fs::path path = m_Folder.Path() / "stats.json";
        std::ofstream(path) << stats.dump();
        const std::string command = fmt::format("'{}/tools/bench/network_faults/judge' '{}' {} {} {}",
                                                LUMAGALA_SOURCE_DIR, path.string(), FIRST_FRAME, LONGEST_MS, MOST_MB);
        const std::unique_ptr<FILE, decltype(&pclose)> judge(popen(command.c_str(), "r"), &pclose);
        std::string printed;
        std::array<char, 256> chunk{};
        while (judge && fgets(chunk.data(), chunk.size(), judge.get()) != nullptr) {
            printed += chunk.data();
        }
        return printed;
    }

    Drive::ScratchFolder m_Folder;
};

// Headless, a huge answer to a creative's icon is read whole in the one frame that waits for it; a window reads it a
// few milliseconds a frame. That frame is no frame a child sees, whatever it took of the processors.
const Case CASES[] = {
    {"AFrameThatWaitedForAnAnswerIsJudgedAsShown",
     {Frame(291, 515.5, 48.1, 121.0, 467.3), Frame(40, 30.0, 30.0, 12.0)},
     175.0,
     "48 121 516 467 175 ok\n"},
    {"AFrameLongAsShownAndOfTheProcessorsIsOver",
     {Frame(600, 140.0, 130.0, 125.0)},
     175.0,
     "130 125 140 0 175 OVER AIM\n"},
    // On a busy machine a frame waits for a processor too.
    {"AFrameThatWaitedForAProcessorIsNotOver", {Frame(23, 130.0, 130.0, 20.0)}, 175.0, "130 20 130 0 175 ok\n"},
    {"TheLaunchsFirstFramesAreNotJudged",
     {Frame(0, 400.0, 400.0, 300.0), Frame(50, 20.0, 20.0, 10.0)},
     175.0,
     "20 10 20 0 175 ok\n"},
    {"MemoryOverItsAimIsOver", {Frame(50, 20.0, 20.0, 10.0)}, 460.0, "20 10 20 0 460 OVER AIM\n"},
};

TEST_P(NetworkBenchJudgeTest, HoldsTheFrameAsShownToTheAim) {
    EXPECT_EQ(Judge(GetParam()), GetParam().judged);
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkBenchJudgeTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
