#include "ads/advertisement_helper.h"
#include "network/network_fixture.h"
#include "network/telemetry/reward_ads_telemetry.h"

namespace {

using eRewardResult = RewardAdsTelemetry::eRewardResult;

using RewardAdsTelemetryTest = NetworkFixture;

TEST_F(RewardAdsTelemetryTest, TheCloseEventReportsTheLatestButtonAndHowTheAdEnded) {
    NetworkTelemetry& telemetry = StartNetwork();
    RewardAdsTelemetry::CloseRewardedAd(eRewardResult::NONE, 3.9, true);
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "entry_point"), "Unknown");
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "currency_given_qty"), "0");
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "total_duration"), "3");

    RewardAdsTelemetry::ShowRewardedAdButton("Map", "Stage", 5);
    EXPECT_EQ(telemetry.Parameter("ShowRewardedAdButton", "type"), "ThirdParty");
    RewardAdsTelemetry::TapRewardedAdCTA("Shop", "Banner", 7);
    const struct {
        eRewardResult result;
        bool isSkippable;
        const char* reported;
    } cases[] = {{eRewardResult::REWARD_SUCCESS, false, "NotSkippable"},
                 {eRewardResult::REWARD_SUCCESS, true, "NotSkipped"},
                 {eRewardResult::REWARD_FAILED, false, "Skipped"},
                 {eRewardResult::NONE, false, "NotSkipped"}};
    for (const auto& c : cases) {
        RewardAdsTelemetry::CloseRewardedAd(c.result, 12.0, c.isSkippable);
        EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "skippable_result"), c.reported);
    }
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "entry_point"), "Shop");
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "entry_point_details"), "Banner");
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "currency_given_qty"), "7");
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "exit_reason"), "ReturnGame");
}

TEST_F(RewardAdsTelemetryTest, TotalsGrowInThePlayersRecordAndSurviveARestart) {
    NetworkTelemetry& telemetry = StartNetwork();
    RewardAdsTelemetry::TapRewardedAdButton("Map", "Stage", 5);
    RewardAdsTelemetry::TapRewardedAdButton("Map", "Stage", 5);
    RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
    RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(25);
    RewardAdsTelemetry::UpdateRewardedAdsEligibility(false);
    EXPECT_EQ(telemetry.properties["AD_REWARDED_TOTAL_TAPS"], UserPropertyValue("2"));
    EXPECT_EQ(telemetry.properties["AD_REWARDED_TOTAL_CURRENCY"], UserPropertyValue("25"));
    EXPECT_EQ(telemetry.properties["AD_REWARDED_ELIGIBLE"], UserPropertyValue("False"));

    SaveManager::Instance().Save();
    Restart();
    StartNetwork();
    EXPECT_EQ(Record().TotalRewardedAdButtonTaps, 2);
    EXPECT_EQ(Record().TotalRewardedAdsCached, 1);
    EXPECT_EQ(Record().TotalRewardedAdsViewed, 1);
    EXPECT_EQ(Record().TotalCurrencyFromRewardedAds, 25);
    EXPECT_FALSE(Record().RewardedAdsEligible);
}

TEST_F(RewardAdsTelemetryTest, TheAdsCooldownFollowsTheLaunchesThePlayersRecordCounts) {
    StartNetwork();
    Restart();
    StartNetwork();
    ASSERT_EQ(Record().TotalNbLaunch, 2);
    auto& configuration = Orvik::Advertisements::AdvertisementHelper::Configuration();
    configuration.LoadFromJsonString(R"({"Enabled": true, "CooldownIntervals": {"1": 30, "2": 90, "3": 300}})");
    EXPECT_EQ(configuration.SecondsBetweenInterstitials(), 90);
}

} // namespace
