#include "app/saved_game_test.h"

#include "engine/platform/disk_faults.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace {

namespace fs = std::filesystem;

/// A whole game's worth of saving and loading: the start, the grown-ups' settings, the map, a ride, a bouquet made for
/// a wish and its heart, and the game closed and opened again.
constexpr const char* SESSION = R"(
until view MAIN_MENU within 60
wait 1
tap SettingsButton
until view AGE_GATE within 5
answer-gate
until view SETTINGS within 5
tap Left/Music/Switch
wait 0.5
tap Board/HomeButton
until view MAIN_MENU within 5
tap PlayButton
until view WORLD_MAP_VIEW within 30
until field HomePanel y < 400
include parts/ride.play Pim 1780 -640 Swan/Seat
tap Rewards/KiddieRide/Zones/TapArea
until not object Rewards/KiddieRide/Art/Swan/Seat/Pim within 3
include parts/grant_next.play Citro
wait 6
)";

/// The game opened cleanly after the session: the map must open.
constexpr const char* OPENED_AGAIN = R"(
until view MAIN_MENU within 60
tap PlayButton
until view WORLD_MAP_VIEW within 30
wait 2
)";

constexpr eDiskError ERRORS_IN_TURN[] = {eDiskError::INPUT_OUTPUT, eDiskError::NO_PERMISSION, eDiskError::NO_SPACE,
                                         eDiskError::SHORT_WRITE};

/// How many of the calls the sweep tries: every one for DISK_FAULT_SWEEP=all, every M-th from the K-th for K/M (so
/// that a bench can share the sweep out), and otherwise a sample spread over the session.
std::vector<int> CallsToFail(int callCount) {
    const char* sweep = std::getenv("DISK_FAULT_SWEEP");
    const std::string chosen = sweep != nullptr ? sweep : "";
    int first = 1;
    int step = std::max(1, callCount / 8);
    if (chosen == "all") {
        step = 1;
    } else if (const size_t slash = chosen.find('/'); slash != std::string::npos) {
        first = std::stoi(chosen.substr(0, slash));
        step = std::stoi(chosen.substr(slash + 1));
    }
    std::vector<int> calls;
    for (int call = std::max(1, first); call <= callCount; call += step) {
        calls.push_back(call);
    }
    return calls;
}

/// What the session did to the disk, heard from the writer threads too.
struct SessionRecord {
    std::mutex mutex;
    int callCount = 0;
    std::optional<DiskFaults::Call> failed;
};

struct Session {
    std::vector<std::vector<std::string>> launches;
    int callCount = 0;
    std::optional<DiskFaults::Call> failed;
};

/// The saved game, with the swan ride won.
fs::path WithRide(const fs::path& folder) {
    SavedGameTest::Play("until view MAIN_MENU within 60\n", folder,
                        [](int /*launch*/) { ChangeRecord("KiddieRide", R"("Locked":true)", R"("Locked":false)"); });
    return folder;
}

/// Plays the session with the call failed, or none for 0.
Session PlaySession(const fs::path& folder, int call, eDiskError error) {
    const auto record = std::make_shared<SessionRecord>();
    Session session;
    session.launches = SavedGameTest::Play(SESSION, folder, [record, call, error](int launch) {
        if (launch != 1) {
            return;
        }
        DiskFaults& faults = DiskFaults::Current();
        faults.Watch([record](int number, const DiskFaults::Call& made, bool isFailed) {
            const std::scoped_lock lock(record->mutex);
            record->callCount = number;
            if (isFailed) {
                record->failed = made;
            }
        });
        if (call > 0) {
            faults.FailCall(call, error);
        }
    });
    const std::scoped_lock lock(record->mutex);
    session.callCount = record->callCount;
    session.failed = record->failed;
    return session;
}

using DiskFaultSweepTest = SavedGameTest;

TEST_F(DiskFaultSweepTest, AnyOneFileCallFailedLosesNothingButWhatItWasFor) {
    const fs::path base = WithRide(Copy("base"));
    const auto copy = [&base](const std::string& name) {
        fs::copy(base, base.parent_path() / name, fs::copy_options::recursive);
        return base.parent_path() / name;
    };
    const KeptProgress saved = ProgressIn(base);
    ASSERT_FALSE(saved.hearts.empty());
    const Session sound = PlaySession(copy("sound"), 0, eDiskError::INPUT_OUTPUT);
    ASSERT_THAT(sound.launches, testing::ElementsAre(testing::IsEmpty(), testing::IsEmpty()));
    ASSERT_GT(sound.callCount, 20);
    const auto started = std::chrono::steady_clock::now();
    const std::vector<int> calls = CallsToFail(sound.callCount);
    for (const int call : calls) {
        const eDiskError error = ERRORS_IN_TURN[static_cast<size_t>(call) % std::size(ERRORS_IN_TURN)];
        const fs::path folder = copy(fmt::format("call-{}", call));
        const Session session = PlaySession(folder, call, error);
        const std::string what = session.failed
                                     ? fmt::format("call {} ({} {}) failing with {}", call, session.failed->verb,
                                                   session.failed->path.string(), static_cast<int>(error))
                                     : fmt::format("call {}, never made", call);
        // The game plays on through the fault, and opens cleanly afterwards.
        EXPECT_EQ(session.launches.size(), 2U) << what << testing::PrintToString(session.launches);
        const fs::path failedFile = session.failed ? session.failed->path : fs::path();
        const std::vector<std::vector<std::string>> again = Play(OPENED_AGAIN, folder);
        const std::string failedName = failedFile.filename().string();
        EXPECT_THAT(again, testing::ElementsAre(testing::Each(testing::HasSubstr(
                               failedName.empty() ? "no error expected" : failedName.substr(0, failedName.find('.'))))))
            << what << testing::PrintToString(again);
        EXPECT_THAT(Lost(saved, ProgressIn(folder), failedFile), testing::IsEmpty()) << what;
        fs::remove_all(folder);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << fmt::format("{} of the session's {} file calls failed in turn, in {:.0f} s\n", calls.size(),
                             sound.callCount, took.count());
}

} // namespace
