/*
 * Runs ad cycles against a scripted handler and checks the debugging console that lists ad
 * messages. The script decides how cache requests are answered and whether displays fail, and the
 * tests run frames to let the cycles advance. Outcomes are read from callbacks, the facade's
 * reward and failure events, and recorded telemetry. The console tests spawn a small scene and
 * look at its lines, filter and scrolling.
 */
#include <gmock/gmock.h>

#include "ads/ads_fixture.h"
#include "ads/debugging/advertisement_console.h"
#include "ads/services/timed_ad_service.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_text.h"
#include "input_ui/canvas/toggles/oui_toggle.h"

using testing::ElementsAre;
using Json = nlohmann::json;
using eRewardResult = Services::AdRewardInfo::eRewardResult;

namespace {

AdEntry Entry(const std::string& id, const std::string& type = "Interstitial") {
    AdEntry entry;
    entry.Id = id;
    entry.Location = "Launch";
    entry.Type = type;
    entry.Enabled = true;
    return entry;
}

struct Answers {
    std::vector<bool> values;
};

} // namespace

class AdHandlerTest : public AdsFixture {
protected:
    Callback<bool> Recorder() {
        // The lambda shares ownership of the answers, so a callback that outlives the fixture
        // still has somewhere to write.
        return Callback<bool>::Unowned([answers = m_Answers](bool value) { answers->values.push_back(value); });
    }

    std::shared_ptr<Answers> m_Answers = std::make_shared<Answers>();
};

TEST_F(AdHandlerTest, ACycleAnswersItsRequestOnceWhenItsObjectGoes) {
    StartAds();
    TestAdWrapper& wrapper = *TestAdWrapper::Get();
    // With no entries there is nothing to cache, yet the request is still answered: with false,
    // and some frame later, not during the call.
    wrapper.HandlePreloadAdvertisement({}, Recorder());
    EXPECT_TRUE(m_Answers->values.empty());
    RunFrames(2);
    EXPECT_THAT(m_Answers->values, ElementsAre(false));

    TestAdHandler::Script().cache = TestServiceScript::eCache::RESTART;
    wrapper.HandlePreloadAdvertisement({Entry("a"), Entry("b")}, Recorder());
    // Forty frames are more than the twelve requests need, so a walk that failed to stop would
    // show as a higher count.
    RunFrames(40);
    // The walk goes back to the first entry ten times, then on to the next, and ends.
    EXPECT_EQ(TestAdHandler::Script().cacheRequests, 12);
    EXPECT_THAT(m_Answers->values, ElementsAre(false, false));
}

TEST_F(AdHandlerTest, AFailedRewardedDisplayEndsTheCycleWithAFailedReward) {
    Json service = ServiceValues();
    // Two entries share one location, so the cycle has a second ad it could turn to when the first
    // fails to display.
    for (const char* id : {"reward1", "reward2"}) {
        service["Locations"].push_back({{"Location", "Reward"},
                                        {"Type", "Reward"},
                                        {"Id", id},
                                        {"Enabled", true},
                                        {"UnpaidFrequency", -1},
                                        {"CurrencyValue", 5}});
    }
    StartAds(HelperValues(), service);
    std::vector<eRewardResult> rewards;
    AdvertisementHelper::OnAdRewardResult().Add(Callback<eRewardResult, const Services::AdRewardInfo&>::Unowned(
        [&rewards](eRewardResult result, const Services::AdRewardInfo&) { rewards.push_back(result); }));
    int failures = 0;
    AdvertisementHelper::OnAdFailure().Add(Callback<>::Unowned([&failures] { ++failures; }));
    RecordingService& telemetry = Telemetry();

    AdvertisementHelper::PreloadRewardAdvertisement("Reward");
    RunFrames(3);
    // The reward's value comes from the location's entries, so it can be asked for before any ad
    // is shown.
    EXPECT_EQ(AdvertisementHelper::GetRewardCurrencyValue("Reward"), 5);
    EXPECT_EQ(telemetry.Parameter("CacheRewardedAd", "result"), "success");
    EXPECT_EQ(telemetry.Parameter("CacheRewardedAd", "type"), "ThirdParty");
    // A show asks whether every entry is cached, and only the first was.
    TestAdHandler::Script().cachedIds.insert("reward2");
    // Set after the preload, so caching succeeds and only the display fails.
    TestAdHandler::Script().failsDisplays = true;
    AdvertisementHelper::ShowRewardAdvertisement("Reward", true);
    RunFrames(6);
    // One request means that the second entry is not tried after a failed display, although it is
    // cached; the reward and the failure are likewise reported once each.
    EXPECT_EQ(TestAdHandler::Script().displayRequests, 1);
    EXPECT_THAT(rewards, ElementsAre(eRewardResult::REWARD_FAILED));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(telemetry.lastParameters.at("ADFAILED").at("error_code"), "AD_DISPLAY_FAILED");
    // The close of a rewarded ad that gave nothing reads as skipped.
    EXPECT_EQ(telemetry.Parameter("CloseRewardedAd", "skippable_result"), "Skipped");
    // A display that failed does not count towards the ads shown today.
    EXPECT_EQ(SaveManager::Instance().Load("AdsShownTodayCount", 0), 0);
}

TEST_F(AdHandlerTest, AClosedAdStartsTheTimedAdWhichPreloadsEveryInterval) {
    Json helper = HelperValues();
    // The short cooldown becomes the timed ad's start time, checked as 20 below.
    helper["BaseTimedAdCooldown"] = 20;
    Json service = ServiceValues();
    service["Locations"].push_back({{"Location", "TimedAd"},
                                    {"Type", "Interstitial"},
                                    {"Id", "timed"},
                                    {"Enabled", true},
                                    {"UnpaidFrequency", -1}});
    StartAds(helper, service);
    int ready = 0;
    Services::TimedAdService::TimedAdReady().Add(
        Callback<const std::string&>::Unowned([&ready](const std::string&) { ++ready; }));
    EXPECT_FALSE(Services::TimedAdService::Pending());
    AdvertisementHelper::PreloadAdvertisement("Launch");
    AdvertisementHelper::ShowAdvertisement("Launch");
    RunFrames(3);
    // Showing an ad is not enough to start the timed one; it waits for the ad to finish.
    EXPECT_FALSE(Services::TimedAdService::Pending());
    // Plays the handler's part and reports the ad as finished with no reward, which lets the timed
    // ad be set up.
    TestAdWrapper::Handler()->AdShowSuccess(eRewardResult::NONE);
    RunFrames(2);
    ASSERT_TRUE(Services::TimedAdService::Pending());
    EXPECT_FLOAT_EQ(Services::TimedAdService::Pending()->AdTimer().StartTime(), 20.0f);
    // 19 seconds fall just short of the 20; the next two carry the timer past its end.
    RunSeconds(19.0f);
    EXPECT_EQ(ready, 0);
    RunSeconds(2.0f);
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(Services::TimedAdService::Pending());
    // A new timed ad has replaced the finished one. About one second of its 20 has passed, so more
    // than 18 must be left, which a timer that was not restarted could not have.
    EXPECT_GT(Services::TimedAdService::Pending()->AdTimer().TimeLeft(), 18.0f);
}

TEST_F(AdHandlerTest, TheConsoleKeepsLinesOnlyWhileDrawingAndClearsPastTwoHundred) {
    using Debugging::AdvertisementConsole;
    // Drawing is still off, so the message is dropped and not held back for later.
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO, "ignored");
    EXPECT_TRUE(AdvertisementConsole::ConsoleContents().empty());

    // Line is the template that messages copy, and it stays inactive itself. The toggle's object
    // bears the name of the level it filters, WARNING.
    SceneObject& console = Spawn(R"(<object name="Console">
               <object name="Lines"/>
               <object name="Line" active="false"><UIText/></object>
               <object name="Scroll"/>
               <object name="WARNING"><OUIToggle/></object>
               <AdvertisementConsole m_GridTemplate="Line" m_GridParent="Lines" m_ConsoleScrollRect="Scroll"
                                     m_Toggles="WARNING"/>
             </object>)");
    AdvertisementConsole::SetDrawConsole(true);
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::ERROR, "Timed ad requested");
    ASSERT_EQ(AdvertisementConsole::ConsoleContents().size(), 1);
    SceneObject* line = AdvertisementConsole::ConsoleContents()[0].logObject.Get();
    ASSERT_TRUE(line);
    // The copy has been switched on, since its template is inactive.
    EXPECT_TRUE(line->IsActiveSelf());
    EXPECT_EQ(line->GetComponent<UIText>()->Text(), "Timed ad requested");
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::WARNING, "Removed old timed ad");
    auto* warningsOnly = console.FindChild("WARNING")->GetComponent<OrvikStudios::OrvikUI::OUIToggle>();
    // The filter works on lines already logged: with only WARNING on, the earlier error line is
    // hidden and the warning stays visible.
    warningsOnly->SetIsOn(true);
    EXPECT_FALSE(line->IsActiveSelf());
    EXPECT_TRUE(AdvertisementConsole::ConsoleContents()[1].logObject->IsActiveSelf());
    // Two lines are there already, so counting from 2 fills the console to exactly 200.
    for (int count = 2; count < 200; ++count) {
        AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO, "line");
    }
    EXPECT_EQ(AdvertisementConsole::ConsoleContents().size(), 200);
    // The 201st message does not push out the oldest line: it empties the whole list and is not
    // kept either.
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO, "one too many");
    EXPECT_TRUE(AdvertisementConsole::ConsoleContents().empty());
}

TEST_F(AdHandlerTest, TheConsoleShowsItsNewestLineAtTheBottomOfItsScrollView) {
    using Debugging::AdvertisementConsole;
    // Lines has its pivot at its top edge and starts at y 50, the top of a view 100 high. It grows
    // downwards as the fitter follows the preferred height of its children.
    SceneObject& console = Spawn(R"(<object name="Console" layer="GUI"><UICanvas/><RectTransform size="1024,768"/>
               <object name="Scroll"><RectTransform size="400,100"/>
                 <ScrollRect content="Lines" movementType="Clamped" inertia="false"/>
                 <object name="Lines" position="0,50,0"><RectTransform size="400,100" pivot="0.5,1"/>
                   <VerticalLayoutGroup childForceExpandHeight="false"/>
                   <ContentSizeFitter verticalFit="PreferredSize"/>
                 </object>
               </object>
               <object name="Line" active="false"><RectTransform/><LayoutElement preferredHeight="40"/><UIText/>
               </object>
               <AdvertisementConsole m_GridTemplate="Line" m_GridParent="Scroll/Lines" m_ConsoleScrollRect="Scroll"/>
             </object>)");
    RunFrames();
    AdvertisementConsole::SetDrawConsole(true);
    auto& scroller = *console.FindChild("Scroll")->GetComponent<ScrollRect>();
    // No frame is run between these messages and the checks, so logging itself has to bring the
    // layout and the scroll position up to date.
    for (int count = 0; count < 10; ++count) {
        AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO, "line");
    }
    // Ten lines of 40 in a view of 100: the last one ends at the view's bottom at once, before the next frame.
    EXPECT_NEAR(console.FindChild("Scroll/Lines")->GetComponent<RectTransform>()->LocalRect().height, 400.0f, 0.01f);
    // ScrollRect counts 0 as the bottom and 1 as the top.
    EXPECT_NEAR(scroller.VerticalNormalizedPosition(), 0.0f, 0.001f);
    // The view's bottom lies at -50, so a list 400 high that ends there has its top edge, and with
    // it its pivot, at 350.
    EXPECT_NEAR(console.FindChild("Scroll/Lines")->GetTransform().LocalPosition().y, 350.0f, 0.01f);
}
