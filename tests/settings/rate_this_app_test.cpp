/*
 * Covers the prompt that asks for a rating, from the loops that make it due to the store page it
 * leads to. TriggerPopup counts a loop and answers whether to ask, weighing the loops of this run,
 * the saved total, the audience switch, the connection and an earlier rating. Other tests check
 * the query text for store addresses, the stars and message of the dialog, and the Amazon and
 * Apple pages. There a listener collects the opened addresses, and a local server plays the part
 * of the Apple lookup.
 */
#include "app/game_types.h"
#include "engine/assets/assets.h"
#include "engine/platform/system_opener.h"
#include "engine/scene/scene_object.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_style.h"
#include "native/device/orvik_internet_reachability.h"
#include "persistence/save/save_manager.h"
#include "settings/rate_this_app/app_store_platforms.h"
#include "settings/rate_this_app/rate_this_app_dialog.h"
#include "settings/rate_this_app/rate_this_app_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using Orvik::RateThisApp::Distribution::AppDistributionPlatform;
using OrvikStudios::RateThisApp::RateThisAppManager;

class RateThisAppTest : public EngineTest {
protected:
    // The restart makes the manager begin again with the new JSON and opens a new run, while the
    // saved loop total carries over. Reachability is set last so that it applies to the new run;
    // the tests repeat that call after their own restarts.
    void Configure(const std::string& json) {
        Provide("Configs/RateThisApp.json", json);
        Restart();
        OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    }

    /// What each of the run's next loops answered.
    static std::vector<bool> Loops(int count) {
        std::vector<bool> answers;
        for (int loop = 0; loop < count; ++loop) {
            // Asking is itself what counts a loop, so this changes the saved total even when the
            // answer is false.
            answers.push_back(RateThisAppManager::Instance().TriggerPopup());
        }
        return answers;
    }
};

// Five loops in the first run and one in the second stay silent. The seventh in total is also the
// second of its run, and it asks; the eighth is silent because this run has asked already.
TEST_F(RateThisAppTest, TheSecondLoopOfARunPastSixLoopsAsksOnceAndARatedAppNeverAgain) {
    Configure(R"({"ShowToFree": true})");
    EXPECT_EQ(Loops(5), std::vector<bool>(5, false));
    Restart();
    OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(Loops(3), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(SaveManager::Instance().Load("RateThisAppLoopsComplete", 0), 8);

    // The rating is remembered across the restart. The total is already 8, so the second loop of
    // the new run would ask again if the app had not been rated.
    RateThisAppManager::Instance().HandleRateItPressed();
    Restart();
    OrvikInternetReachability::Instance().SetIsInternetReachable(true);
    EXPECT_EQ(Loops(3), std::vector<bool>(3, false));
}

TEST_F(RateThisAppTest, NothingAsksWithoutTheAudienceSwitchOrOfflineButTheLoopsAreCounted) {
    // With both minimums at zero the loops are no obstacle, which leaves the audience switch as
    // the reason for the refusal, and the connection in the second half.
    Configure(R"({"ShowToFree": false, "MinLoopsLifetime": 0, "MinLoopsSession": 0})");
    EXPECT_EQ(Loops(2), std::vector<bool>(2, false));
    Configure(R"({"ShowToFree": true, "MinLoopsLifetime": 0, "MinLoopsSession": 0})");
    OrvikInternetReachability::Instance().SetIsInternetReachable(false);
    EXPECT_FALSE(RateThisAppManager::Instance().TriggerPopup());
    // Two refused loops under the first configuration and one under the second make 3, so refusals
    // count and the total survives the restart in Configure.
    EXPECT_EQ(SaveManager::Instance().Load("RateThisAppLoopsComplete", 0), 3);
}

TEST_F(RateThisAppTest, TheQueryTextJoinsItsPairsWithoutATrailingAmpersand) {
    const std::vector<std::pair<std::string, std::string>> one = {{"id", "com.example"}};
    const std::vector<std::pair<std::string, std::string>> two = {{"id", "a"}, {"ref", "b"}};
    const std::vector<std::pair<std::string, std::string>> none;
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(&one), "?id=com.example");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(&two), "?id=a&ref=b");
    // An empty list and an absent one are told apart: the first gives an empty text without even
    // the question mark, the second gives no value at all.
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(&none), "");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(nullptr), std::nullopt);
}

using RateThisAppPiecesTest = EngineTest;

TEST_F(RateThisAppPiecesTest, TheStarsTakeTheStylesColourAndTheViewPutsThemAwayForItsMessage) {
    auto& stars = Spawn<OrvikStudios::RateThisApp::RateThisAppPromptStars>(R"(
        <object name="Stars" layer="GUI">
          <RectTransform size="300,100"/>
          <RateThisAppPromptStars m_Images="One, Two"/>
          <object name="One"><RectTransform size="90,90"/><OUIImage/></object>
          <object name="Two"><RectTransform size="90,90"/><OUIImage/></object>
        </object>)");
    // The stars are inactive right after the spawn, and SetStyle still colours their images while
    // they are.
    EXPECT_FALSE(stars.Owner().IsActiveSelf());
    const auto style = Assets::Load<OrvikStudios::OrvikUI::OUIStyleResource>("UI/Styles/DefaultStyle");
    ASSERT_TRUE(style);
    stars.SetStyle(style);
    for (const char* name : {"One", "Two"}) {
        const auto* image = stars.Owner().FindChild(name)->GetComponent<OrvikStudios::OrvikUI::OUIImage>();
        // The drawn colour is turned into a Color32 first, so both sides of the comparison have
        // the same type and precision.
        EXPECT_EQ(Color32::From(image->DrawColor()), style->PrimaryColor());
    }

    SceneObject& view = Spawn(R"(
        <object name="RateView">
          <RateThisAppView m_StarsContainer="Stars" m_Message="Message" NewPosition="0,40,0"/>
          <object name="Stars"/>
          <object name="Message" position="0,-60,0"/>
        </object>)");
    // No call is made on the view after the spawn: it hides the stars and moves the message from y
    // -60 to the 40 of NewPosition by itself.
    EXPECT_FALSE(view.FindChild("Stars")->IsActiveSelf());
    EXPECT_FLOAT_EQ(view.FindChild("Message")->GetTransform().Position().y, 40.0f);
}

/// A store platform with its page opening heard.
class StorePlatformTest : public EngineTest {
protected:
    void SetUp() override {
        // The listener captures the shared list and not the fixture, so it does not depend on how
        // long the fixture lives.
        SystemOpener::Opened().Add(Callback<const std::string&>::Unowned(
            [opened = m_Opened](const std::string& url) { opened->push_back(url); }));
    }

    std::shared_ptr<std::vector<std::string>> m_Opened = std::make_shared<std::vector<std::string>>();
};

TEST_F(StorePlatformTest, TheAmazonPageTakesTheAppIdAsP) {
    Orvik::RateThisApp::Distribution::AmazonAppStore store("https://amazon.test/dp");
    store.OpenProductPage("com.example.luma", {{"ref", "settings"}});
    // The caller's pairs come first and the app id is appended after them, so ref stands before p.
    EXPECT_EQ(*m_Opened, std::vector<std::string>{"https://amazon.test/dp?ref=settings&p=com.example.luma"});
}

TEST_F(StorePlatformTest, TheAppStorePageOpensWithTheIdItsLookupFindsAndOneLookupAtATime) {
    using Orvik::RateThisApp::Distribution::AppleAppStore;
    // The track id is larger than 4294967295 and does not fit in 32 bits. The space before its
    // colon is valid JSON, so a search for the bare text without that space would miss it.
    LoopbackServer lookup(LoopbackServer::Reply{R"({"resultCount": 1, "results": [{"kind": "software",
                                                   "trackId" : 4815162342, "trackName": "LumaGala"}]})"});
    RateThisAppManager::PrewarmInstance();
    AppleAppStore store("https://apps.test/app/id", lookup.Url("/lookup"));
    // Holding the reply keeps the first lookup pending, so the second call is certain to meet it.
    // Without the hold, the refusal would depend on timing.
    lookup.Hold();
    store.OpenProductPage("com.example.luma", {});
    EXPECT_TRUE(store.IsOpening("com.example.luma"));
    store.OpenProductPage("com.example.luma", {});
    EXPECT_TRUE(WasLogged("Cannot open com.example.luma product page due to it already opening or being open."));
    lookup.Release();
    // The id is let go once the lookup has been dealt with, so this is the moment to read the list
    // of opened pages.
    ASSERT_TRUE(WaitFor([&] { return !store.IsOpening("com.example.luma"); }));
    EXPECT_EQ(*m_Opened, std::vector<std::string>{"https://apps.test/app/id4815162342?bundleId=com.example.luma"});
    // Two calls made one request: the refused one did not reach the server.
    ASSERT_EQ(lookup.Requests().size(), 1U);
    EXPECT_EQ(lookup.Requests()[0].query.at("bundleId"), "com.example.luma");

    // An answer that names no app, a server that cannot be reached, or no lookup address: no page, the id let go.
    lookup.SetHandler([](const LoopbackServer::Request&) { return LoopbackServer::Reply{R"({"resultCount": 0})"}; });
    store.OpenProductPage("com.example.luma", {});
    ASSERT_TRUE(WaitFor([&] { return !store.IsOpening("com.example.luma"); }));
    AppleAppStore unreachable("https://apps.test/app/id", LoopbackServer::DeadUrl());
    unreachable.OpenProductPage("com.example.luma", {});
    ASSERT_TRUE(WaitFor([&] { return !unreachable.IsOpening("com.example.luma"); }));
    AppleAppStore unset("https://apps.test/app/id", "");
    unset.OpenProductPage("com.example.luma", {});
    // Without a lookup address there is nothing to wait for, so the id is free again as soon as
    // the call returns.
    EXPECT_FALSE(unset.IsOpening("com.example.luma"));
    // The one page is from the successful lookup; the three failures added none.
    EXPECT_EQ(m_Opened->size(), 1U);
    // An empty app id is an error of the caller and throws, whereas the failed lookups above just
    // end without a page.
    EXPECT_THROW(unset.OpenProductPage("", {}), std::invalid_argument);
}

} // namespace
