#include "drive/player.h"
#include "drive/scratch_folder.h"
#include "drive/script.h"
#include "engine/base/log.h"
#include "support/address_sanitizer.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The whole game's aim.
constexpr double MOST_MEGABYTES = 450.0;
/// Large enough that, taken whole, it alone would pass the aim.
constexpr int BOMB_MEGABYTES = 512;

fs::path PlayFolder() {
    return fs::canonical(AppOptions::DefaultResourceFolder().parent_path() / "test-resources/../play");
}

struct Fault {
    const char* kind;
    int request;
};

void PrintTo(const Fault& fault, std::ostream* stream) {
    *stream << fault.kind << " answer to request " << fault.request;
}

/// A sample of the network bench's sweep: each bad answer once, spread over the game's requests, which go to the data
/// server first, then to the analytics service and the creatives; the data server's first answer as a bomb too.
constexpr Fault SAMPLE[] = {{"bomb", 1},  {"garbage", 2}, {"cut-short", 6}, {"slow", 11},      {"huge", 16},
                            {"bomb", 21}, {"huge", 1},    {"redirect", 26}, {"error-code", 31}};

class NetworkFaultsTest : public testing::TestWithParam<Fault> {
protected:
    Drive::ScratchFolder m_Data;
    Drive::ScratchFolder m_Screenshots;
};

TEST_P(NetworkFaultsTest, TheGamePlaysOnWithinItsMemoryWhateverOneAnswerIs) {
    const Fault fault = GetParam();
    const fs::path previous = fs::current_path();
    fs::current_path(m_Screenshots.Path());
    std::ostringstream output;
    Drive::Player player({.dataFolder = m_Data.Path(), .failureShot = "failure.png"}, output);
    int refusals = 0;
    player.AddSetting([&refusals] {
        Log::Written().Add(Callback<eLogLevel, std::string_view>::Unowned(
            [&refusals](eLogLevel, auto text) { refusals += text.starts_with("Refused the answer") ? 1 : 0; }));
    });
    std::istringstream script(
        fmt::format("include parts/network_journey.play {} {} {}\n", fault.kind, fault.request, BOMB_MEGABYTES));
    const bool isPlayed = player.Play(Drive::ParseScript(script, "script", PlayFolder()));
    fs::current_path(previous);

    EXPECT_TRUE(isPlayed) << output.str();
    EXPECT_THAT(output.str(), testing::HasSubstr("answered badly one for /"));
    if (!IS_ADDRESS_SANITIZED) {
        EXPECT_LT(player.Stats().MostResidentMegabytes(), MOST_MEGABYTES);
    }
    const bool isTooLarge = fault.kind == std::string_view("huge") || fault.kind == std::string_view("bomb");
    EXPECT_EQ(refusals, isTooLarge ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sample, NetworkFaultsTest, testing::ValuesIn(SAMPLE),
                         [](const testing::TestParamInfo<Fault>& info) {
                             std::string name = fmt::format("{}_{}", info.param.kind, info.param.request);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
