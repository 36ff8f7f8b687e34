/*
 * Runs the cross-promotion tray from network start-up against a loopback server through to the
 * telemetry and store addresses that come out. A typical test calls StartDrawer with a launch
 * number, enables a location, lets time pass with RunSeconds and then reads the drawer's state or
 * the reported events. Restart begins another run on the same stored files, after which the drawer
 * and the telemetry have to be fetched again. The later tests measure scene objects to check the
 * scale of the tray and the place of its advertisement label.
 */
#include <algorithm>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/platform/system_opener.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/ui_button.h"
#include "network/cross_promo/cross_promo_controller.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/cross_promo/cross_promo_item.h"
#include "network/cross_promo/cross_promo_ui.h"
#include "network/network_loopback_fixture.h"
#include "persistence/save/save_manager.h"
#include "trays/scroller/scroll_data.h"
#include "trays/scroller/scroll_item_controller.h"

using Orvik::CrossPromo::CrossPromoController;
using Orvik::CrossPromo::CrossPromoDrawer;
using Orvik::CrossPromo::CrossPromoItem;
using testing::ElementsAre;
using eState = CrossPromoController::eState;

namespace {

class CrossPromoDrawerTest : public NetworkLoopbackFixture {
protected:
    /// The network started as the start-up queue starts it, after `launches` launches of the app.
    CrossPromoDrawer& StartDrawer(int launchesBefore = 1) {
        m_Telemetry = &StartChain();
        // Start-up adds one to the saved count, so one less is stored: StartDrawer(2) saves 1 and
        // the drawer then reads 2. The save has to come before Settle, or the drawer would count
        // from another value.
        SaveManager::Instance().Save(CrossPromoDrawer::LAUNCH_COUNT_KEY, launchesBefore - 1);
        Settle();
        CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
        // An ASSERT macro returns without a value and so can't be used in a function that returns
        // a reference.
        EXPECT_NE(drawer, nullptr);
        return *drawer;
    }

    static std::vector<std::string> ListedCodes(const CrossPromoDrawer& drawer) {
        std::vector<std::string> codes;
        for (const auto& [code, item] : drawer.Controller()->Items()) {
            // A code can stand in Items with a null item, and such an entry is not counted as
            // listed.
            if (item) {
                codes.push_back(code);
            }
        }
        return codes;
    }

    // The code must be in Items with a non-null item, as the result of find is dereferenced
    // without a check.
    static CrossPromoItem& Item(const CrossPromoDrawer& drawer, const std::string& code) {
        return *drawer.Controller()->Items().find(code)->second;
    }

    // Collects the opened addresses in order, so a test can check both how many were opened and
    // their exact text. Call it before the first tap, since earlier openings are not recorded.
    void ListenToStore() {
        SystemOpener::Opened().Add(
            Callback<const std::string&>::Unowned([this](const std::string& url) { m_Opened.push_back(url); }));
    }

    // Null until StartDrawer sets it. After a Restart, StartDrawer points it at the telemetry of
    // the new run.
    NetworkTelemetry* m_Telemetry = nullptr;
    std::vector<std::string> m_Opened;
};

} // namespace

TEST_F(CrossPromoDrawerTest, TheChainFetchesEveryCreativeUnderProdOnceAndASecondRunFetchesNone) {
    CrossPromoDrawer& drawer = StartDrawer();
    ASSERT_NE(drawer.UI(), nullptr) << "the drawer's server answer binds the tray";
    for (const App& app : APPS) {
        EXPECT_TRUE(Files::Exists(CreativesFolder() / app.code / fmt::format("{}_Icon.png", app.picture))) << app.code;
    }
    // Every app has its icon, so every app has its item, in the list's order with the pinned app fifth.
    EXPECT_THAT(ListedCodes(drawer), ElementsAre("KIT", "BUB", "SAI", "MOO", "ZEP", "TEA", "PEB"));
    EXPECT_EQ(Item(drawer, "KIT").StoreKey(), "com.lumagala.kitemeadow");
    EXPECT_NE(Item(drawer, "KIT").Icon(), nullptr);
    const size_t fetched = FileRequests();
    // A lower bound only, because files other than the app icons may be requested too.
    EXPECT_GE(fetched, std::size(APPS));

    Restart();
    StartDrawer();
    // The request count runs on across Restart, so an equal total means that the second run
    // requested no file.
    EXPECT_EQ(FileRequests(), fetched) << "the cache answers the second run";
    // Looks the drawer up again, because the reference above belongs to the run before Restart.
    EXPECT_THAT(ListedCodes(*CrossPromoDrawer::Find()), ElementsAre("KIT", "BUB", "SAI", "MOO", "ZEP", "TEA", "PEB"));
}

TEST_F(CrossPromoDrawerTest, TheFirstLaunchHidesTheTrayAndLaterOnesOpenItAtTheLandingPage) {
    CrossPromoDrawer& first = StartDrawer(1);
    first.Enable("LandingPage");
    // On the first launch the drawer is active although its tray is hidden, so IsActive says
    // nothing about the tray being open.
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.CurrentState(), eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    // "<no event>" is what Parameter gives for an event that was not sent.
    EXPECT_EQ(m_Telemetry->Parameter("DisplayCrossPromoDrawer", "open_reason"), "<no event>");

    Restart();
    CrossPromoDrawer& second = StartDrawer(2);
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoDrawer::LAUNCH_COUNT_KEY, 0), 2);
    second.Enable("LandingPage");
    EXPECT_EQ(second.CurrentState(), eState::SHOW);
    EXPECT_TRUE(second.UI()->IsTrayOpen());
    EXPECT_EQ(m_Telemetry->Parameter("DisplayCrossPromoDrawer", "open_reason"), "startOpen");
    EXPECT_EQ(m_Telemetry->Parameter("DisplayCrossPromoDrawer", "location"), "LandingPage");
    // Telemetry values are compared as text. All seven apps have an item here, hence "7".
    EXPECT_EQ(m_Telemetry->Parameter("DisplayCrossPromoDrawer", "nb_icon_displayed"), "7");
}

TEST_F(CrossPromoDrawerTest, TheOpenTrayScrollsByItselfAndThePlayerCanCloseIt) {
    CrossPromoDrawer& drawer = StartDrawer(2);
    drawer.Enable("LandingPage");
    auto* scroller = drawer.Controller()->Owner().GetComponentInChildren<ScrollItemController>();
    ASSERT_NE(scroller, nullptr);
    RunSeconds(0.5f);
    EXPECT_TRUE(scroller->IsScrolling()) << "the first self-scroll starts at once";
    RunSeconds(3.0f);
    drawer.Controller()->OnHideButtonFired();
    EXPECT_EQ(drawer.CurrentState(), eState::HIDE_WITH_TRAY_BUTTON);
    EXPECT_EQ(m_Telemetry->Parameter("CloseCrossPromoDrawer", "close_reason"), "player");
    // The tray was open for 0.5 + 3.0 = 3.5 seconds, which is reported as the whole number 4 and
    // not cut down to 3.
    EXPECT_EQ(m_Telemetry->Parameter("CloseCrossPromoDrawer", "duration"), "4");
    RunSeconds(0.5f);
    EXPECT_FALSE(scroller->IsScrolling());
    // Shut by the player, it opens again by itself a while later.
    RunSeconds(15.0f);
    // By now 0.5 + 15 = 15.5 seconds have passed since the player closed the tray.
    EXPECT_EQ(drawer.CurrentState(), eState::SHOW);
    // Parameter gives the value of the latest event of that name, so this reason has replaced the
    // one from the first opening.
    EXPECT_EQ(m_Telemetry->Parameter("DisplayCrossPromoDrawer", "open_reason"), "automatic");
}

TEST_F(CrossPromoDrawerTest, ATapPassesTheExitGateOnceThenOpensTheExactStoreAddress) {
    CrossPromoDrawer& drawer = StartDrawer(2);
    drawer.Enable("LandingPage");
    ListenToStore();
    CrossPromoItem& kite = Item(drawer, "KIT");
    kite.OnButtonFired();
    // The tap itself is reported at once, while the store has to wait for the gate's result.
    EXPECT_TRUE(m_Opened.empty()) << "the gate comes first";
    EXPECT_EQ(m_Telemetry->Parameter("OpenExitGate", "app_name"), "KIT");
    EXPECT_EQ(m_Telemetry->Parameter("OpenExitGate", "entry_point"), "Drawer");
    EXPECT_EQ(m_Telemetry->Parameter("TapIconCrossPromoDrawer", "app"), "KIT");

    // The test plays the gate's part by making both of its calls, success first and then the
    // closing. Together they must open the store once, not once each.
    kite.AgeGateSucceeded();
    kite.OnAgeGateClosed(OrvikStudios::AgeGates::eResult::SUCCESS);
    ASSERT_EQ(m_Opened.size(), 1u);
    // The location given to Enable becomes the end of utm_campaign, so enabling another location
    // would change this address.
    EXPECT_EQ(m_Opened[0], "https://play.google.com/store/apps/details?id=com.lumagala.kitemeadow"
                           "&utm_campaign=OV_LGA_T1US_P00_Ico_Dra_LandingPage&utm_medium=Ico&utm_source=Drawer");
    EXPECT_EQ(m_Telemetry->Parameter("CloseExitGate", "close_reason"), "SUCCESS");
    // Positions count from 1, and KIT is the first app in the list.
    EXPECT_EQ(m_Telemetry->Parameter("CloseExitGate", "parent_position_number"), "1");

    // Once passed, the gate stays open while the drawer lives.
    Item(drawer, "ZEP").OnButtonFired();
    // ZEP goes to the store without any gate call, as the pass earned through KIT holds for the
    // other items too.
    ASSERT_EQ(m_Opened.size(), 2u);
    EXPECT_THAT(m_Opened[1], testing::HasSubstr("id=com.lumagala.zeppelinskies"));
    drawer.Controller()->OnHideButtonFired();
    // Both taps count, the one on KIT that was held at the gate and the one on ZEP that went
    // straight through.
    EXPECT_EQ(m_Telemetry->Parameter("CloseCrossPromoDrawer", "nb_icon_tapped"), "2");
}

TEST_F(CrossPromoDrawerTest, AnAppWithoutAStoreKeyOpensNoGateAndNoStore) {
    CrossPromoDrawer& drawer = StartDrawer(2);
    drawer.Enable("LandingPage");
    ListenToStore();
    Item(drawer, "MOO").OnButtonFired();
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_EQ(m_Telemetry->Parameter("OpenExitGate", "app_name"), "<no event>");
    // The tap is still reported even though neither the gate nor the store follows it.
    EXPECT_EQ(m_Telemetry->Parameter("TapIconCrossPromoDrawer", "app"), "MOO");
}

TEST_F(CrossPromoDrawerTest, WithNoAddressSetNothingIsAskedAndTheDrawerNeverBinds) {
    // The settings are replaced before Restart so that the new run reads them.
    Provide("Initialization/FrameworkSettings.xml", fmt::format(R"(<FrameworkSettings><m_Settings>
        <DataServerClientSettings BrandName="Orvik" AppName="LumaGala" m_ProductionURL=""/>
        <OrvikNetworkSettings ProjectID="{}"/></m_Settings></FrameworkSettings>)",
                                                                PROJECT_ID));
    Restart();
    // StartChain is called directly, because StartDrawer expects to find a drawer and here there
    // may be none.
    StartChain();
    RunSeconds(2.0f);
    EXPECT_TRUE(m_Network.Server().Requests().empty());
    const CrossPromoDrawer* drawer = CrossPromoDrawer::Find();
    // Either outcome will do, no drawer at all or one that never received its tray.
    EXPECT_TRUE(drawer == nullptr || drawer->UI() == nullptr);
}

TEST_F(CrossPromoDrawerTest, AControllerTemplateWithoutItsControllerSaysSoAndTheDrawerShowsNothing) {
    Provide("Prefabs/CrossPromoController.xml", R"(<object name="CrossPromoController"/>)");
    Restart();
    CrossPromoDrawer& drawer = StartDrawer(3);
    EXPECT_TRUE(TakeError("Prefabs/CrossPromoController has no CrossPromoController"));
    // Lets some frames pass before the search, so that the copy of the template has time to leave
    // the scene.
    RunFrames();
    EXPECT_EQ(Scenes::FindObject("CrossPromoController(Clone)", true), nullptr) << "the copy of the template is let go";
    drawer.Enable("LandingPage");
    EXPECT_FALSE(drawer.IsActive());
    EXPECT_EQ(drawer.UI(), nullptr);
}

TEST_F(CrossPromoDrawerTest, TheCountersStartAgainFromNoughtAfterTheirLastValue) {
    // The counter lives in the saved data alone, so SaveManager is enough and no drawer or network
    // is started.
    StartModule("SaveManager");
    SaveManager::Instance().Save(CrossPromoDrawer::GAME_LOOPS_COUNT_KEY, CrossPromoDrawer::LAST_COUNT - 1);
    CrossPromoDrawer::GameLoopCompleted();
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoDrawer::GAME_LOOPS_COUNT_KEY, -1), CrossPromoDrawer::LAST_COUNT);
    CrossPromoDrawer::GameLoopCompleted();
    // The fallback of -1 tells a counter that went back to 0 from a key that is missing.
    EXPECT_EQ(SaveManager::Instance().Load(CrossPromoDrawer::GAME_LOOPS_COUNT_KEY, -1), 0);
}

TEST_F(CrossPromoDrawerTest, OnAWideScreenTheTrayGrowsWithItsShapeAndItsButtonsKeepTheirPlace) {
    CrossPromoDrawer& drawer = StartDrawer(2);
    Orvik::CrossPromo::CrossPromoUI& ui = *drawer.UI();
    SceneObject& owner = drawer.Controller()->Owner();
    // The panel may hang directly from the owner or below TopAnchor, so both paths are tried.
    const auto find = [&](std::string_view path) {
        SceneObject* found = owner.FindChild(fmt::format("Root/Panel/{}", path));
        return found != nullptr ? found : owner.FindChild(fmt::format("TopAnchor/Root/Panel/{}", path));
    };
    const auto strips = [&] { return find("Strips/BottomParent"); };
    ASSERT_NE(strips(), nullptr);
    EXPECT_FLOAT_EQ(ui.InverseTrayScaler(), 1.0f) << "a 4:3 screen keeps the tray as it is";
    const Vector2 size = Screen::Size();
    // 1024 / 576 is 16:9, or 1.7778. Divided by the 4:3 target of 1.3333 it gives a tray scale of
    // 1.3333, whose inverse is the 0.75 expected below.
    Screen::SetSize(1024, 576);
    ui.UpdateTrayScale(*drawer.Configuration());
    // Must follow UpdateTrayScale: the backdrop is a child of the stretched BottomParent, so its
    // size has to be worked out against the new scale.
    ui.UpdateAdvertisementText(*drawer.Configuration());
    // The screen gets its old size back before the checks, so an ASSERT that ends the test early
    // can't leave the wide size behind. The scales stay as computed, since nothing updates them
    // again.
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_NEAR(ui.InverseTrayScaler(), 0.75f, 0.001f);
    EXPECT_NEAR(strips()->GetTransform().LocalScale().x, 1.3333f, 0.001f);
    // The label's backdrop still covers its text with the margin to spare, and stays between the text and the tray.
    const SceneObject* text = find("Strips/Label/Text");
    const SceneObject* backdrop = find("Strips/BottomParent/LabelBackdrop");
    ASSERT_TRUE(text != nullptr && backdrop != nullptr);
    const Bounds bounds = text->GetComponent<TextRenderer>()->WorldBounds();
    // World scale is compared, as it includes the parent's stretch. If that stretch were not
    // cancelled, the backdrop would be a third too wide.
    EXPECT_NEAR(backdrop->GetTransform().WorldScale().x, bounds.size.x + 25.0f, 0.5f);
    EXPECT_NEAR(backdrop->GetTransform().WorldScale().y, bounds.size.y + 10.0f, 0.5f);
    EXPECT_NEAR(backdrop->GetTransform().Position().x, bounds.center.x, 0.5f);
    EXPECT_GT(backdrop->GetTransform().Position().z, text->GetTransform().Position().z);
    EXPECT_LT(backdrop->GetTransform().Position().z, find("Board/LowerHem")->GetTransform().Position().z);
    // The icons' limits follow the screen's edges instead of shrinking with the tray's scale.
    const auto* limits = drawer.Controller()->Owner().FindChild("Root/Panel/Scroller/Limits");
    EXPECT_FLOAT_EQ(limits->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(CrossPromoDrawerTest, TheAdvertisementLabelHidesAndShowsWithItsBackdrop) {
    CrossPromoDrawer& drawer = StartDrawer(2);
    drawer.Enable("LandingPage");
    RunSeconds(1.0f);
    SceneObject& owner = drawer.Controller()->Owner();
    const auto find = [&](std::string_view path) {
        // The tray can hang below either anchor, so both are tried before the path without one.
        for (const char* anchor : {"TopAnchor", "BottomAnchor"}) {
            if (SceneObject* found = owner.FindChild(fmt::format("{}/Root/Panel/{}", anchor, path))) {
                return found;
            }
        }
        return owner.FindChild(fmt::format("Root/Panel/{}", path));
    };
    const SceneObject* text = find("Strips/Label/Text");
    const SceneObject* backdrop = find("Strips/BottomParent/LabelBackdrop");
    ASSERT_TRUE(text != nullptr && backdrop != nullptr);
    // Both must be visible at the start, or the checks for hiding would pass without anything
    // having been hidden.
    ASSERT_TRUE(text->IsActiveInHierarchy() && backdrop->IsActiveInHierarchy());
    for (const bool instant : {true, false}) {
        // The text and its backdrop sit in separate branches, Label and BottomParent, so hiding
        // one doesn't hide the other. Only the hiding is tried both ways; showing is instant in
        // both rounds.
        drawer.SetVisible(false, instant);
        RunSeconds(0.5f);
        EXPECT_FALSE(text->IsActiveInHierarchy()) << "instant " << instant;
        EXPECT_FALSE(backdrop->IsActiveInHierarchy()) << "instant " << instant;
        drawer.SetVisible(true, true);
        RunSeconds(0.5f);
        EXPECT_TRUE(text->IsActiveInHierarchy()) << "instant " << instant;
        EXPECT_TRUE(backdrop->IsActiveInHierarchy()) << "instant " << instant;
    }
}

TEST_F(CrossPromoDrawerTest, TheAdvertisementLabelHangsFromTheHemFacingTheScreenClearOfEveryIcon) {
    using eScreenPosition = Orvik::CrossPromo::CrossPromoUI::eScreenPosition;
    CrossPromoDrawer& drawer = StartDrawer(2);
    drawer.Enable("LandingPage");
    RunSeconds(1.0f);
    SceneObject& owner = drawer.Controller()->Owner();
    // Searches anew at each call, because SetToAnchor moves the tray from one anchor to the other
    // and the path changes with it.
    const auto backdrop = [&]() -> Transform& {
        SceneObject* label = owner.FindChild("TopAnchor/Root/Panel/Strips/BottomParent/LabelBackdrop");
        if (label == nullptr) {
            label = owner.FindChild("BottomAnchor/Root/Panel/Strips/BottomParent/LabelBackdrop");
        }
        EXPECT_NE(label, nullptr);
        return label->GetTransform();
    };
    const auto iconRows = [&] {
        // The limits start far outside any real position, so the first item replaces both.
        float lowest = 1e9f;
        float highest = -1e9f;
        for (const auto& [code, item] : drawer.Controller()->Items()) {
            if (item) {
                const float y = item->Owner().GetTransform().Position().y;
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
        }
        return std::pair{lowest, highest};
    };
    // Without icons, lowest would stay at 1e9 and the check for a top tray would pass whatever the
    // label's place.
    ASSERT_FALSE(drawer.Controller()->Items().empty());
    // Item positions are taken as icon centres, so this half height turns them into edges.
    constexpr float ICON_HALF_HEIGHT = 74.0f;
    for (const eScreenPosition side : {eScreenPosition::TOP, eScreenPosition::BOTTOM}) {
        drawer.UI()->SetToAnchor(side);
        drawer.UI()->Show();
        // Gives the tray time to reach its new side before positions are read.
        RunSeconds(1.0f);
        const Transform& label = backdrop();
        const float halfHeight = label.WorldScale().y / 2.0f;
        const auto [lowest, highest] = iconRows();
        if (side == eScreenPosition::TOP) {
            // Compares the label's upper edge with the lower edge of the lowest icon: with that
            // icon at y = 200, the label must end below 200 - 74 = 126.
            EXPECT_LT(label.Position().y + halfHeight, lowest - ICON_HALF_HEIGHT) << "below the icons of a top tray";
        } else {
            // The mirrored case: the label's lower edge must lie above the upper edge of the
            // highest icon.
            EXPECT_GT(label.Position().y - halfHeight, highest + ICON_HALF_HEIGHT)
                << "above the icons of a bottom tray";
        }
    }
}
