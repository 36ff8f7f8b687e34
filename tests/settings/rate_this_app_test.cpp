#include "app/game_types.h"
#include "native/device/orvik_internet_reachability.h"
#include "persistence/save/save_manager.h"
#include "settings/rate_this_app/rate_this_app_manager.h"
#include "support/engine_test.h"

namespace {

using Orvik::RateThisApp::Distribution::AppDistributionPlatform;
using OrvikStudios::RateThisApp::RateThisAppManager;

class RateThisAppTest : public EngineTest {
protected:
    void Configure(const std::string& json) {
        Provide("Configs/RateThisApp.json", json);
        Restart();
        OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    }

    /// What each of the run's next loops answered.
    static std::vector<bool> Loops(int count) {
        std::vector<bool> answers;
        for (int loop = 0; loop < count; ++loop) {
            answers.push_back(RateThisAppManager::Instance().TriggerPopup());
        }
        return answers;
    }
};

TEST_F(RateThisAppTest, TheSecondLoopOfARunPastSixLoopsAsksOnceAndARatedAppNeverAgain) {
    Configure(R"({"ShowToFree": true})");
    EXPECT_EQ(Loops(5), std::vector<bool>(5, false));
    Restart();
    OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    EXPECT_EQ(Loops(3), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(SaveManager::Instance().Load("RateThisAppLoopsComplete", 0), 8);

    RateThisAppManager::Instance().HandleRateItPressed();
    Restart();
    OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    EXPECT_EQ(Loops(3), std::vector<bool>(3, false));
}

TEST_F(RateThisAppTest, NothingAsksWithoutTheAudienceSwitchOrOfflineButTheLoopsAreCounted) {
    Configure(R"({"ShowToFree": false, "MinLoopsLifetime": 0, "MinLoopsSession": 0})");
    EXPECT_EQ(Loops(2), std::vector<bool>(2, false));
    Configure(R"({"ShowToFree": true, "MinLoopsLifetime": 0, "MinLoopsSession": 0})");
    OrvikInternetReachability::Instance().SetIsInternetReachable(false);
    EXPECT_FALSE(RateThisAppManager::Instance().TriggerPopup());
    EXPECT_EQ(SaveManager::Instance().Load("RateThisAppLoopsComplete", 0), 3);
}

TEST_F(RateThisAppTest, TheQueryTextJoinsItsPairsWithoutATrailingAmpersand) {
    const std::vector<std::pair<std::string, std::string>> one = {{"id", "com.example"}};
    const std::vector<std::pair<std::string, std::string>> two = {{"id", "a"}, {"ref", "b"}};
    const std::vector<std::pair<std::string, std::string>> none;
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(&one), "?id=com.example");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(&two), "?id=a&ref=b");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(&none), "");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(nullptr), std::nullopt);
}

} // namespace
