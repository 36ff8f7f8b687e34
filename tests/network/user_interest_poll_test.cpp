/*
 * Opens the user interest poll over a menu through the real flow and follows it until it closes
 * itself. The fixture supplies a two-view flow and waits for the menu. Each test then presents the
 * poll, waits for it to be on top, answers it through the view's button handlers and waits for the
 * menu to return. The first test looks at what is drawn and where the answer is recorded, the
 * second at the wording of the thanks.
 */
#include <gtest/gtest.h>

#include "core/singletons/core_services.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "input_ui/canvas/oui_text.h"
#include "localization/i_localization_service.h"
#include "network/hub/gate/orvik_network_hub_user_interest_service.h"
#include "network/hub/gate/orvik_network_hub_user_interest_view.h"
#include "network/network_fixture.h"
#include "network/telemetry/user_activity.h"

using namespace Orvik::OrvikNetwork::Hub;

namespace {

/// The poll as the flow opens it over a menu, whose camera draws only the game's own layers.
class UserInterestPollTest : public NetworkFixture {
protected:
    // The flow and the scene must be provided before Launch, which reads them by name. Waiting for
    // the menu gives every test the same starting point, with the poll not yet open.
    void SetUp() override {
        Provide("XML/PollFlow.xml", R"(<flow><action key="CLOSE"/>
            <action key="GO_TO_USER_INTEREST_POPUP" view="USER_INTEREST_POPUP" popup="true" overlay="false"/>
            <view key="MENU" name="Menu"/><view key="USER_INTEREST_POPUP" name="UserInterestPopup"/></flow>)");
        Provide("Scenes/Menu.xml", R"(<scene><object name="Menu"><View/>
            <object name="MenuCamera" position="0,0,-100"><Camera size="384" layers="Default, GUI"/></object>
            </object></scene>)");
        StartNetwork();
        FlowManager::Instance().Launch("XML/PollFlow", "MENU");
        ASSERT_TRUE(RunUntil([] { return IsOnTop("MENU"); }));
    }

    // Meant as a condition for RunUntil. A missing current view counts as not on top, so it can be
    // asked at any moment of a transition.
    static bool IsOnTop(std::string_view key) {
        const View* view = FlowManager::Instance().CurrentView();
        return view != nullptr && view->Key() == key;
    }

    // Gives null while another view is on top. Callers therefore wait for IsOnTop before they
    // dereference it.
    static OrvikNetworkHubUserInterestView* Poll() {
        return dynamic_cast<OrvikNetworkHubUserInterestView*>(FlowManager::Instance().CurrentView());
    }
};

} // namespace

TEST_F(UserInterestPollTest, APollFromTheDrawerShowsTheTappedIconOverTheMenuAndKeepsTheAnswerForTheDrawer) {
    const auto icon = std::make_shared<Texture>(Image(8, 8, {108, 91, 212, 255}));
    OrvikNetworkHubUserInterestService::PresentPopup(icon, "Drawer", TappableHubAsset::eType::Ico);
    ASSERT_TRUE(RunUntil([] { return IsOnTop("USER_INTEREST_POPUP"); }));
    RunFrames(2);
    const SceneObject& board = *Poll()->Owner().FindChild("Canvas/Board");
    EXPECT_TRUE(board.FindChild("Icon/Image")->IsActiveSelf());
    EXPECT_FALSE(board.FindChild("Picture/Image")->IsActiveSelf()) << "only the picture of the tapped kind shows";

    // Some camera other than the menu's draws the poll's board.
    const int layer = board.Layer();
    const auto cameras = Camera::All();
    EXPECT_TRUE(std::ranges::any_of(cameras, [layer](const Camera* camera) {
        return camera->IsActiveAndEnabled() && camera->CullingMask().Has(layer);
    }));

    Poll()->OnYesButtonReleased();
    // Nothing here closes the poll. The view does so by itself once its waiting time after the
    // answer is over.
    RunSeconds(OrvikNetworkHubUserInterestView::WAIT_TIME_TO_CLOSE + 0.5f);
    EXPECT_TRUE(RunUntil([] { return IsOnTop("MENU"); }));
    EXPECT_NE(UserActivity::GetValueForKey("early_concept_response"), "like")
        << "the hub's telemetry is not the drawer's";
}

TEST_F(UserInterestPollTest, TheThanksAreSaidInTheGamesLanguage) {
    const struct {
        const char* locale;
        bool liked;
        const char* thanks;
    } cases[] = {
        {"en", true, "You're awesome, thanks for the feedback!"},
        {"es", true, "¡Eres genial, gracias por tu opinión!"},
        {"fr", false, "Merci beaucoup pour ton avis !"},
    };
    // The service is registered by the module, so the module has to start before the lookup.
    StartModule("Localization");
    ASSERT_NE(CoreServices::Get<ILocalizationService>(), nullptr);
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.locale);
        // The language changes before the poll opens, and it changes again between polls, so
        // thanks kept from an earlier pass would be noticed.
        CoreServices::Get<ILocalizationService>()->SetLocale(Locale::Parse(answer.locale).value());
        const auto icon = std::make_shared<Texture>(Image(8, 8, {108, 91, 212, 255}));
        OrvikNetworkHubUserInterestService::PresentPopup(icon, "Hub", TappableHubAsset::eType::Ico);
        ASSERT_TRUE(RunUntil([] { return IsOnTop("USER_INTEREST_POPUP"); }));
        answer.liked ? Poll()->OnYesButtonReleased() : Poll()->OnNoButtonReleased();
        RunFrames(1);
        const SceneObject* text = Poll()->Owner().FindChild("Canvas/Board/Thanks/Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponent<OrvikStudios::OrvikUI::OUIText>()->GetValue(), answer.thanks);
        // The next pass presents a new poll, which needs the menu back on top first. The limit
        // leaves one second beyond the view's own waiting time.
        ASSERT_TRUE(
            RunUntil([] { return IsOnTop("MENU"); }, OrvikNetworkHubUserInterestView::WAIT_TIME_TO_CLOSE + 1.0f));
    }
}
