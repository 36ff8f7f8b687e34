/*
 * Exercises the rules that allow or refuse an ad, and the way preload requests walk the listed
 * services, against a scripted service whose answers each test sets. Entry and Service build the
 * server's answer, StartAds delivers it, and CanShow returns a bit mask that is compared whole, so
 * an unexpected extra refusal fails a test as surely as a missing one. The preload tests drive
 * AdvertisementHelper instead and read what the service was asked from TestAdHandler::Script().
 * Saved values outlive Restart() inside a test, and the first-run, daily cap and attempt tests
 * depend on that.
 */
#include <gmock/gmock.h>

#include "ads/ads_fixture.h"
#include "ads/telemetry/advertisement_telemetry.h"
#include "ads/utilities/play_time_tracker.h"
#include "core/clock/validated_time.h"
#include "engine/base/enum_names.h"

using testing::ElementsAre;
using Json = nlohmann::json;

namespace {

// The Id joins location and type, so two entries that agree in both, like the pair of "Mixed"
// rewards below, also share one Id.
Json Entry(const std::string& location, const std::string& type, int frequency, Json extra = Json::object()) {
    Json entry = {{"Location", location},
                  {"Type", type},
                  {"Id", location + type},
                  {"Enabled", true},
                  {"UnpaidFrequency", frequency}};
    // Merged last, so a key in extra replaces the default above: {"Enabled", false} turns the
    // entry off, and an unknown key such as "MaxAdsPerDay" is simply added.
    entry.update(extra);
    return entry;
}

Json Service(Json locations, Json extra = Json::object()) {
    // Braces around a single Entry may arrive either as a one-element array or as the entry
    // itself, depending on how the compiler resolves them. Wrapping the bare object makes
    // "Locations" a list in both cases.
    if (locations.is_object()) {
        locations = Json::array({locations});
    }
    Json values = {{"Enabled", true}, {"InterstitialsFirstRun", true}, {"Locations", std::move(locations)}};
    values.update(extra);
    return values;
}

// Here frequency is the attempt number that an entry's UnpaidFrequency is tested against. The
// service must be registered first, so call this after StartAds.
Result CanShow(const std::string& location, int frequency, bool ignoreTimers = false) {
    return TestAdWrapper::Get()->CanShowInterstitial(location, "", frequency, ignoreTimers);
}

// An empty list gives SUCCESS. Starting the fold there relies on SUCCESS adding no bit of its own
// to the refusals.
Result Bits(std::initializer_list<Result> bits) {
    Result all = Result::SUCCESS;
    for (const Result bit : bits) {
        all = all | bit;
    }
    return all;
}

} // namespace

// An empty subclass gives these tests a suite name of their own, apart from the tests that use
// AdsFixture directly.
class AdRulesTest : public AdsFixture {};

TEST_F(AdRulesTest, ARefusedLocationAnswersWithTheBitsOfEveryRuleThatStoppedIt) {
    StartAds(
        HelperValues(),
        Service({Entry("Off", "Interstitial", -1, {{"Enabled", false}}), Entry("Every2", "Interstitial", 2),
                 Entry("Never", "Interstitial", 0),
                 Entry("Timed", "Interstitial", -1, {{"SecondsBetweenInterstitials", 60}}),
                 Entry("Keyed", "Interstitial", -1, {{"RequiredKeys", {{"Unlocked", true}}}})},
                {{"MinutesBeforeFirstAd", 3}, {"SecondsBeforeFirstAdForSession", 30}, {"PreloadRequired", false}}));
    // Neither the 3 minutes nor the 30 seconds have passed right after the start, so a query that
    // respects the timers carries both bits on top of the location's own refusal.
    const Result timers =
        Bits({Result::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED, Result::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED});
    EXPECT_EQ(CanShow("Off", 0), timers | Result::NO_ADS_IN_LOCATION_ENABLED);
    // Ignoring the timers leaves the key rule as the only bit. The required value is looked up in
    // the save at the time of the query, so saving it changes the answer with no restart.
    EXPECT_EQ(CanShow("Keyed", 0, true), Result::REQUIRED_KEY_CHECK_FAILED);
    SaveManager::Instance().Save("Unlocked", true);
    EXPECT_EQ(CanShow("Keyed", 0, true), Result::SUCCESS);

    struct Case {
        int attempt;
        Result every2;
        Result never;
    };
    // A frequency of 2 lets attempts 2 and 4 through and refuses 1 and 3, while 0 refuses all
    // four. The entries with -1 are not held back by this rule, even at attempt 0.
    for (const Case& c : {Case{1, Result::FREQUENCY_CHECK_FAILED, Result::FREQUENCY_CHECK_FAILED},
                          Case{2, Result::SUCCESS, Result::FREQUENCY_CHECK_FAILED},
                          Case{3, Result::FREQUENCY_CHECK_FAILED, Result::FREQUENCY_CHECK_FAILED},
                          Case{4, Result::SUCCESS, Result::FREQUENCY_CHECK_FAILED}}) {
        EXPECT_EQ(CanShow("Every2", c.attempt, true), c.every2) << c.attempt;
        EXPECT_EQ(CanShow("Never", c.attempt, true), c.never) << c.attempt;
    }

    // A show sets the location's own timer, which ignoring the timers does not lift.
    TestAdWrapper::Get()->ShowAd("Timed", 0.0f, {});
    RunFrames(3);
    EXPECT_EQ(CanShow("Timed", 0, true), Result::AD_TIMER_FAILED);
    EXPECT_EQ(CanShow("Timed", 0), timers | Result::AD_TIMER_FAILED);
    // 61 seconds clear the entry's own 60 but fall short of the 3 minutes before the first ad, so
    // the last query still has to ignore the timers to see SUCCESS.
    RunSeconds(61.0f);
    EXPECT_EQ(CanShow("Timed", 0, true), Result::SUCCESS);
}

TEST_F(AdRulesTest, FirstRunAdsAreRefusedOnlyWhileTheCurrentTypeIsAShowOfItsOwn) {
    StartAds(HelperValues(), Service({Entry("Launch", "Interstitial", -1)}, {{"InterstitialsFirstRun", false}}));
    // The rule reads the current ad type, which is shared state and not an argument of the query,
    // so it is set before each check. The same location and attempt are refused for Interstitial
    // and allowed for HubButton and None.
    for (const auto& [type, expected] : {std::pair{AdWrapper::AdType::Interstitial, Result::FIRST_LAUNCH_CHECK_FAILED},
                                         std::pair{AdWrapper::AdType::HubButton, Result::SUCCESS},
                                         std::pair{AdWrapper::AdType::None, Result::SUCCESS}}) {
        AdvertisementHelper::SetCurrentAdType(type);
        EXPECT_EQ(CanShow("Launch", 0, true), expected) << EnumName(type);
    }
    Restart();
    StartAds(HelperValues(), Service({Entry("Launch", "Interstitial", -1)}, {{"InterstitialsFirstRun", false}}));
    // Set again to the one type refused above: with None or HubButton the query would succeed on a
    // first run too and show nothing about the restart.
    AdvertisementHelper::SetCurrentAdType(AdWrapper::AdType::Interstitial);
    EXPECT_EQ(CanShow("Launch", 0, true), Result::SUCCESS);
}

TEST_F(AdRulesTest, TheDailyCapCountsRewardedShowsAndLiftsADayAfterTheFirst) {
    const Json capped = {{"MaxAdsPerDay", 2}};
    StartAds(HelperValues(),
             Service({Entry("Reward", "Reward", -1, capped), Entry("Inter", "Interstitial", -1, {{"MaxAdsPerDay", 1}}),
                      Entry("Mixed", "Reward", -1), Entry("Mixed", "Reward", -1, capped)}));
    // The scripted service puts an ad on screen but does not finish it, so the test reports the
    // success itself. Two finished rewards bring the saved count to the cap of 2.
    for (int show = 0; show < 2; ++show) {
        AdvertisementHelper::PreloadRewardAdvertisement("Reward", true);
        AdvertisementHelper::ShowRewardAdvertisement("Reward", true);
        RunFrames(3);
        // Handler() is null while no service or handler is current, so this stops the test before
        // the next line dereferences it.
        ASSERT_TRUE(TestAdWrapper::Handler());
        TestAdWrapper::Handler()->AdShowSuccess(Services::AdRewardInfo::eRewardResult::REWARD_SUCCESS);
        RunFrames(3);
    }
    EXPECT_EQ(SaveManager::Instance().Load("AdsShownTodayCount", 0), 2);
    EXPECT_EQ(CanShow("Reward", 0, true), Result::MAX_ADS_SHOWN_TODAY);
    // Two shows are already above this entry's cap of 1, yet it passes: the cap does not hold back
    // an interstitial.
    EXPECT_EQ(CanShow("Inter", 0, true), Result::SUCCESS);
    // An uncapped entry ahead of a capped one lifts the cap for the location.
    EXPECT_EQ(CanShow("Mixed", 0, true), Result::SUCCESS);

    Restart();
    StartAds(HelperValues(), Service({Entry("Reward", "Reward", -1, capped)}));
    EXPECT_EQ(CanShow("Reward", 0, true), Result::MAX_ADS_SHOWN_TODAY);
    // The window's start is kept as a float, to about two minutes.
    const double now = ValidatedTime::UtcTime().UnixSeconds();
    // Unix seconds between 2^30 and 2^31 lie 128 apart as floats, so the saved start is off by up
    // to 64 seconds. An age of 23 h 58 min becomes at most 23 h 59 min 4 s, still inside the day,
    // and the 24 h 5 min below at least 24 h 3 min 56 s, past it.
    SaveManager::Instance().Save("FirstShownDailyAd", static_cast<float>(now - (23 * 3600 + 58 * 60)));
    EXPECT_EQ(CanShow("Reward", 0, true), Result::MAX_ADS_SHOWN_TODAY);
    SaveManager::Instance().Save("FirstShownDailyAd", static_cast<float>(now - (24 * 3600 + 5 * 60)));
    EXPECT_EQ(CanShow("Reward", 0, true), Result::SUCCESS);
    // No frame has run since the window was moved back, so it is the query itself that clears the
    // saved count once the day is over.
    EXPECT_EQ(SaveManager::Instance().Load("AdsShownTodayCount", 0), 0);
}

TEST_F(AdRulesTest, AttemptsPlayMinutesAndWatchedCountsSurviveARestart) {
    StartAds();
    for (int show = 0; show < 2; ++show) {
        AdvertisementHelper::PreloadAdvertisement("Launch");
        AdvertisementHelper::ShowAdvertisement("Launch");
        RunFrames(3);
        ASSERT_TRUE(TestAdWrapper::Handler());
        TestAdWrapper::Handler()->AdShowSuccess(Services::AdRewardInfo::eRewardResult::NONE);
        RunFrames(3);
    }
    // 150 seconds are two and a half minutes, and the saved total holds whole minutes, hence 2.
    RunSeconds(150.0f);
    EXPECT_EQ(AdvertisementHelper::LocationAttemptCount("Launch"), 2);
    EXPECT_EQ(SaveManager::Instance().Load("TotalPlayTime", 0), 2);
    // Telemetry names a scope here, not the fixture's function: lookup before :: ignores
    // functions.
    EXPECT_EQ(Telemetry::AdvertisementTelemetry::InterWatched(), 2);

    Restart();
    StartAds();
    // The count reads 0 after a restart until the location is first shown. That show picks up the
    // saved 2 and makes it 3, whereas the watched count stays at 2 because this ad is never
    // finished.
    EXPECT_EQ(AdvertisementHelper::LocationAttemptCount("Launch"), 0);
    AdvertisementHelper::ShowAdvertisement("Launch");
    EXPECT_EQ(AdvertisementHelper::LocationAttemptCount("Launch"), 3);
    EXPECT_EQ(Telemetry::AdvertisementTelemetry::InterWatched(), 2);
    EXPECT_EQ(SaveManager::Instance().Load("INTERSTITIAL_WATCHED_COUNT", 0), 2);
}

TEST_F(AdRulesTest, AServiceThatNeverAnswersTimesOutAndTheNextRequestRuns) {
    StartAds();
    // SILENT records the request and reports nothing back, so only the time-out can end it.
    TestAdHandler::Script().cache = TestServiceScript::eCache::SILENT;
    std::vector<std::string> results;
    AdvertisementHelper::OnPreloadResult().Add(
        Callback<bool, const std::string&>::Unowned([&results](bool success, const std::string& location) {
            results.push_back(location + (success ? "+" : "-"));
        }));
    std::vector<Status> statuses;
    Services::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(Services::AdStatusListener::Callback::Unowned(
        [&statuses](Services::AdStatusListener& listener) { statuses.push_back(listener.Status()); }));
    AdvertisementHelper::PreloadAdvertisement("Launch");
    AdvertisementHelper::PreloadAdvertisement("MainMenu");
    // The request is still open after 9 seconds and has ended by 10.5, which brackets the time-out
    // without fixing its exact value.
    RunSeconds(9.0f);
    EXPECT_TRUE(results.empty());
    RunSeconds(1.5f);
    EXPECT_THAT(statuses, testing::Contains(Status::AD_CACHE_TIME_OUT));
    EXPECT_THAT(results, ElementsAre("Launch-"));
    // Too late for "MainMenu", which was asked while the service was still silent, as soon as
    // "Launch" gave way. It times out as well, and the two cache requests in total show that
    // neither location was asked twice.
    TestAdHandler::Script().cache = TestServiceScript::eCache::SUCCEED;
    RunSeconds(11.0f);
    EXPECT_THAT(results, ElementsAre("Launch-", "MainMenu-"));
    EXPECT_EQ(TestAdHandler::Script().cacheRequests, 2);
}

TEST_F(AdRulesTest, APreloadEndsWithOneResultAfterTryingEachListedService) {
    Json helper = HelperValues();
    // "Missing" is never registered and must be passed over without ending the walk. The listed
    // names differ in case from the registered "FIRST" and "SECOND" and still match.
    helper["ListOfAdServices"] = {"Missing", "First", "Second"};
    SaveManager::PrewarmInstance();
    StartClient();
    FlowManager::Instance().Launch("XML/AdsFlow", "WORLD_MAP");
    EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
    Answer(helper, ServiceValues());
    // Start-up is spelled out here because StartAds registers just the one service under its
    // default name. These two read their values from "TestAdService_FIRST" and
    // "TestAdService_SECOND", which Answer publishes as well.
    AdWrapper::RegisterService<TestAdWrapper>("FIRST");
    AdWrapper::RegisterService<TestAdWrapper>("SECOND");
    AdvertisementHelper::Initialize();
    Exchange();
    TestAdHandler::Script().failingServices = {"FIRST"};
    std::vector<std::string> results;
    AdvertisementHelper::OnPreloadResult().Add(
        Callback<bool, const std::string&>::Unowned([&results](bool success, const std::string& location) {
            results.push_back(location + (success ? "+" : "-"));
        }));
    AdvertisementHelper::PreloadAdvertisement("Launch");
    RunFrames(6);
    EXPECT_THAT(TestAdHandler::Script().askedServices, ElementsAre("FIRST", "SECOND"));
    EXPECT_THAT(results, ElementsAre("Launch+"));

    TestAdHandler::Script().failingServices = {"FIRST", "SECOND"};
    // The list grows across requests, so it is emptied to show the second walk alone. With both
    // services failing, listeners still hear a single failure, after the last one.
    TestAdHandler::Script().askedServices.clear();
    AdvertisementHelper::PreloadAdvertisement("MainMenu");
    RunFrames(6);
    EXPECT_THAT(TestAdHandler::Script().askedServices, ElementsAre("FIRST", "SECOND"));
    EXPECT_THAT(results, ElementsAre("Launch+", "MainMenu-"));
}

TEST_F(AdRulesTest, CycleStartsAtTheSavedIndexAndPassesOverTheServiceThatShowedLast) {
    Json helper = HelperValues();
    helper["ListOfAdServices"] = {"A", "B", "C"};
    helper["PriorityType"] = "cycle";
    SaveManager::PrewarmInstance();
    // Saved before the services start, so that the walk finds it: index 1 of A, B, C is B, and the
    // order wraps round to B, C, A.
    SaveManager::Instance().Save("ADVERTISEMENT_INDEX", 1);
    StartClient();
    FlowManager::Instance().Launch("XML/AdsFlow", "WORLD_MAP");
    EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
    Answer(helper, ServiceValues());
    for (const char* name : {"A", "B", "C"}) {
        AdWrapper::RegisterService<TestAdWrapper>(name);
    }
    AdvertisementHelper::Initialize();
    Exchange();
    // Every service fails so that the walk runs through the whole list and reveals its order.
    TestAdHandler::Script().failingServices = {"A", "B", "C"};
    AdvertisementHelper::PreloadAdvertisement("Launch");
    RunFrames(8);
    EXPECT_THAT(TestAdHandler::Script().askedServices, ElementsAre("B", "C", "A"));

    // Marking B as the one that showed last moves the start on to C. B is not dropped, only asked
    // last.
    AdvertisementHelper::GetAdServiceFromName("B")->Listener().DidSucceedLastAttempt = true;
    TestAdHandler::Script().askedServices.clear();
    AdvertisementHelper::PreloadAdvertisement("Launch");
    RunFrames(8);
    EXPECT_THAT(TestAdHandler::Script().askedServices, ElementsAre("C", "A", "B"));

    // The first step gives 2, so the two failed preloads left the saved index at 1. The next step
    // wraps from 2 to 0, and the default of -1 keeps a missing value from passing as 0.
    for (const int expected : {2, 0}) {
        AdvertisementHelper::MoveToNextService();
        EXPECT_EQ(SaveManager::Instance().Load("ADVERTISEMENT_INDEX", -1), expected);
    }
}
