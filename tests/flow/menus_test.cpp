/*
 * Runs the main menu, the pause panel and the pause view inside a launched game and checks what
 * they do as time passes and buttons are tapped. Each test calls OpenMenu first, which provides
 * the flow, launches the first scene and returns once the current view is open. Taps then go to
 * children found by name below a view or panel. Eavesdropper keeps what was spoken or notified,
 * and PendingAd replaces the ad service with a switch the test can flip.
 */
#include "app/game_types.h"
#include "audio/narrators/vo_constants.h"
#include "core/observer/observer.h"
#include "core/pause/pause_manager.h"
#include "core/singletons/core_services.h"
#include "flow/menus/i_advertisement_activity.h"
#include "flow/menus/main_menu_view.h"
#include "flow/menus/pause_panel.h"
#include "flow/menus/pause_view.h"
#include "flow/navigation/flow_manager.h"
#include "persistence/save/save_manager.h"
#include "support/finger.h"

namespace {

class Eavesdropper : public Observer {
public:
    // A later notification replaces the earlier one, so a test reads it right after the step that
    // should have sent it.
    void OnNotify(ISubject&, const Boxed& args) override { last = args; }
    void OnLine(const std::string& line) { lines.push_back(line); }

    Boxed last;
    std::vector<std::string> lines;
};

/// An ad that is, or is not, on its way.
class PendingAd : public IAdvertisementActivity {
public:
    [[nodiscard]] bool IsAttemptingToShowAd() const override { return isOnItsWay; }

    bool isOnItsWay = true;
};

class MenusTest : public EngineTest {
protected:
    /// Starts the game with the menu as its first view.
    void OpenMenu(std::string_view views = "") {
        // The extra entries follow SPLASH inside the same flow element, and the flow is provided
        // before the launch that needs it.
        Provide("XML/Flow.xml", fmt::format(R"(<flow><view key="SPLASH" name="MainMenu"/>{}</flow>)", views));
        App().Launch(FIRST_SCENE);
        EXPECT_TRUE(RunUntil([] {
            // The manager may not exist in the first frames, so it is asked for after the null
            // check.
            const View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance().CurrentView();
            return view != nullptr && view->State() == View::eStateId::OPENED;
        }));
    }

    void Tap(const Component& parent, std::string_view name) { Finger(*this).Tap(At(*parent.Owner().FindChild(name))); }
};

TEST_F(MenusTest, TheNarratorSaysTheTitleAndThenInvitesEveryFifteenSeconds) {
    OpenMenu();
    auto& ear = SpawnWith<Eavesdropper>();
    VOController::Instance().m_OnPlayVO.Add(&ear, &Eavesdropper::OnLine);
    const std::string title = VOConstants::MainMenu_Intro.m_VOPath;
    const std::string invitation = VOConstants::MainMenu_Inactivity.m_VOPath;

    RunSeconds(15);
    EXPECT_EQ(ear.lines, std::vector{title});
    // 35 seconds have now passed with two invitations, so the first came between 15 and 20 seconds
    // and the second 15 later.
    RunSeconds(20);
    EXPECT_EQ(ear.lines, (std::vector{title, invitation, invitation}));
}

TEST_F(MenusTest, TheSettingsButtonWaitsWhileAnAdIsOnItsWay) {
    OpenMenu(R"(<action key="GO_TO_AGE_GATE" view="AGE_GATE" popup="true" overlay="false"/>
        <view key="AGE_GATE" name="AgeGate" defaultAction="CLOSE"/>)");
    // The test keeps its own pointer to the ad so that it can flip the flag after handing it over.
    const auto ad = std::make_shared<PendingAd>();
    CoreServices::Set<IAdvertisementActivity>(ad);
    const auto& menu = dynamic_cast<const MainMenuView&>(*FlowManager::Instance().CurrentView());
    RunSeconds(1);

    Tap(menu, "SettingsButton");
    RunSeconds(1);
    EXPECT_EQ(Scenes::FindLoaded("AgeGate"), nullptr);

    ad->isOnItsWay = false;
    Tap(menu, "SettingsButton");
    EXPECT_TRUE(RunUntil([] { return Scenes::FindLoaded("AgeGate") != nullptr; }));
}

TEST_F(MenusTest, ThePausePanelSlidesUnderItsOwnPauseAndReleasesItWhenDestroyed) {
    OpenMenu();
    auto& panel = Spawn<PausePanel>(R"(<object>
        <PausePanel m_OpenedPosition="200,0" m_Overlay="Overlay" m_HomeButton="Home" m_SubjectsList="Home"/>
        <object name="Overlay"/><object template="Prefabs/Common/RoundButton" name="Home"/></object>)");
    auto& ear = SpawnWith<Eavesdropper>();
    panel.RegisterObserver(&ear);
    RunFrames();
    // The markup leaves the overlay active, so it is the panel that has hidden it.
    EXPECT_FALSE(panel.Owner().FindChild("Overlay")->IsActiveSelf());

    panel.Open();
    // The slide has to finish although the game is paused meanwhile.
    RunSeconds(1);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(panel.State(), SidePanel::eState::OPENED);

    Tap(panel, "Home");
    EXPECT_TRUE(panel.IsHomeButtonPressed);
    EXPECT_TRUE(ear.last == PausePanel::ePanelEvent::START_CLOSING);

    DestroyNow(&panel.Owner());
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(MenusTest, ThePauseViewPausesAndSwitchesTheNarrator) {
    OpenMenu();
    auto& view = Spawn<PauseView>(R"(<object><PauseView m_ToggleVO="Voice" m_WorlMapButton="Map"/>
        <object template="Prefabs/Common/RoundButton" name="Voice" position="-300,0,0"/>
        <object template="Prefabs/Common/RoundButton" name="Map" position="300,0,0"/></object>)");
    view.OnViewLoaded(nullptr);
    EXPECT_TRUE(PauseManager::IsPaused());
    // The narrator starts switched on, so the first tap gives false and the second true.
    for (const bool isOn : {false, true}) {
        Tap(view, "Voice");
        EXPECT_EQ(SaveManager::Instance().IsVOSFXOn(), isOn);
    }
}

} // namespace
