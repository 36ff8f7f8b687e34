/*
 * Follows the ad facade from start-up to a finished ad: without any server answer, with the two
 * answers in either order, and through one preload and show. The facade and the service each wait
 * for values of their own, and the tests publish these separately by passing null to Answer for
 * the one to hold back. The last test then checks that result listeners, status listeners, the
 * menus' interface and telemetry agree on the same ad.
 */
#include <gmock/gmock.h>

#include "ads/ads_fixture.h"
#include "ads/services/advertisement_status_handler.h"
#include "core/singletons/core_services.h"
#include "flow/menus/i_advertisement_activity.h"

using testing::ElementsAre;

namespace {

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

} // namespace

TEST_F(AdsFixture, WithoutAnAnswerNoServiceIsListedAndEveryShowFailsAtOnce) {
    SaveManager::PrewarmInstance();
    StartClient();
    int failures = 0;
    AdvertisementHelper::OnAdFailure().Add(Callback<>::Unowned([&failures] { ++failures; }));
    AdvertisementHelper::Initialize();
    for (const char* location : {"Launch", "MainMenu", "HomeButton"}) {
        AdvertisementHelper::ShowAdvertisement(location);
    }
    // No frame runs between the calls and this check, so each failure has to be reported from
    // inside ShowAdvertisement itself.
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(AdvertisementHelper::Initialized());
    EXPECT_FALSE(AdvertisementHelper::CanShowAdvertisement("Launch"));
}

TEST_F(AdsFixture, TheServiceStartsWhicheverAnswerComesFirst) {
    for (const bool serviceFirst : {true, false}) {
        // Each order needs a fresh app, since a service started in one pass would already be ready
        // in the next.
        Restart();
        SaveManager::PrewarmInstance();
        StartClient();
        int ready = 0;
        AdvertisementHelper::AdvertisementsReady().Add(Callback<>::Unowned([&ready] { ++ready; }));
        if (serviceFirst) {
            // Answer leaves out a null member, so only the service's values reach the client here.
            // The service then counts as updated, but it is ready only once the facade has its own
            // values too.
            Answer(nullptr, ServiceValues());
            AdWrapper::RegisterService<TestAdWrapper>(TestAdWrapper::NAME);
            Exchange();
            EXPECT_TRUE(TestAdWrapper::Get()->IsUpdatedFromServer());
            Answer(HelperValues(), nullptr);
            AdvertisementHelper::Initialize();
        } else {
            Answer(HelperValues(), nullptr);
            AdvertisementHelper::Initialize();
            Exchange();
            EXPECT_TRUE(AdvertisementHelper::Initialized());
            Answer(nullptr, ServiceValues());
            AdWrapper::RegisterService<TestAdWrapper>(TestAdWrapper::NAME);
        }
        Exchange();
        EXPECT_TRUE(TestAdWrapper::Get()->Initialized()) << serviceFirst;
        // Listeners must hear of readiness once in both orders, not once for each answer.
        EXPECT_EQ(ready, 1) << serviceFirst;
    }
}

TEST_F(AdsFixture, APreloadThenAShowRunOneAtATimeAndTheMapHearsTheAdOnScreen) {
    StartAds();
    RecordingService& telemetry = Telemetry();
    std::vector<std::string> order;
    AdvertisementHelper::OnPreloadResult().Add(
        Callback<bool, const std::string&>::Unowned([&order](bool success, const std::string& location) {
            order.push_back("preload " + location + (success ? " true" : " false") +
                            (AdvertisementHelper::IsAttemptingToShowAd() ? " showing" : ""));
        }));
    std::vector<Status> statuses;
    Services::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(Services::AdStatusListener::Callback::Unowned(
        [&statuses](Services::AdStatusListener& listener) { statuses.push_back(listener.Status()); }));

    AdvertisementHelper::PreloadAdvertisement("Launch");
    // Asked for while the preload is still under way. The show waits its turn, yet it already
    // counts as an attempt, which is why the preload's result is recorded with "showing".
    AdvertisementHelper::ShowAdvertisement("Launch");
    EXPECT_TRUE(AdvertisementHelper::CurrentProcessingAdService());
    RunFrames(3);
    ASSERT_THAT(order, ElementsAre("preload Launch true showing"));
    EXPECT_EQ(statuses.back(), Status::AD_DISPLAYED);
    EXPECT_TRUE(AdvertisementHelper::IsAdBeingDisplayed());
    // Menus see the ad state through this interface, so it has to follow the facade both while the
    // ad is up and after it is dismissed.
    const auto* menus = CoreServices::Get<IAdvertisementActivity>();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->IsAttemptingToShowAd());

    // The ad stays on screen until the test reports its end.
    TestAdWrapper::Handler()->AdShowSuccess(Services::AdRewardInfo::eRewardResult::NONE);
    RunFrames(2);
    EXPECT_EQ(statuses.back(), Status::AD_DISMISSED);
    EXPECT_FALSE(AdvertisementHelper::CurrentProcessingAdService());
    EXPECT_FALSE(menus->IsAttemptingToShowAd());
    EXPECT_EQ(AdvertisementHelper::LastServedService(), TestAdWrapper::NAME);
    // The match is exact, in order and number, after AdEvents has dropped events that are not
    // about ads. Start, impression and completion are each sent three times, from the most
    // detailed name to the bare one.
    EXPECT_THAT(telemetry.AdEvents(),
                ElementsAre("ADCACHERESULT.LAUNCH.TESTADSERVICE.AD_CACHE_REQUESTED",
                            "ADDISPLAYREQUEST.INTERSTITIAL.LAUNCH.TESTADSERVICE", "ADDISPLAYREQUEST",
                            "StartAd.INTERSTITIAL.LAUNCH.TESTADSERVICE", "StartAd.TESTADSERVICE", "StartAd",
                            "ADIMPRESSION.INTERSTITIAL.LAUNCH.TESTADSERVICE", "ADIMPRESSION.TESTADSERVICE",
                            "ADIMPRESSION", "CompleteAd.INTERSTITIAL.LAUNCH.TESTADSERVICE", "CompleteAd.TESTADSERVICE",
                            "CompleteAd"));
    // No ad came before this one, so there is no earlier network to name.
    EXPECT_EQ(telemetry.lastParameters.at("ADIMPRESSION").at("previous_network"), "FIRST_IMPRESSION");
}
