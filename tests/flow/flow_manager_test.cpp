#include "core/state/i_flow_actions.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/held_picture.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/type_registry.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/views/view.h"
#include "support/drawing_test.h"
#include "support/engine_test.h"

/// A view whose pictures go before the next view is read.
class HeavyView : public View {
public:
    [[nodiscard]] bool IsLetGoBeforeTheNextView() const override { return true; }

protected:
    // As the map does: it puts the main camera aside while it shows, and brings it back as it closes.
    void OnDisable() override {
        if (!CameraManager::IsInstanceNull()) {
            CameraManager::Instance().MainCamera()->Owner().SetActive(true);
        }
        View::OnDisable();
    }
};

/// A view that sends the child on to a popup over it as soon as it opens, as the map does to its menu.
class SendingOnView : public View {
public:
    std::string m_Next = "POPUP";

    void Describe(Fields& fields) override {
        View::Describe(fields);
        fields.Add("m_Next", m_Next);
    }

    void OnViewLoaded(const TablePtr& parameters) override {
        View::OnViewLoaded(parameters);
        FlowManager::Instance().HoldLoadingScreen();
    }

protected:
    void OnViewOpened() override {
        View::OnViewOpened();
        if (!FlowManager::Instance().TriggerAction(m_Next) && !FlowManager::Instance().IsBusy()) {
            FlowManager::Instance().ReleaseLoadingScreen();
        }
    }
};

namespace {

constexpr const char* FLOW = R"(
<flow>
  <action key="CLOSE"/>
  <action key="POPUP" view="POPUP" popup="true"><parameter key="Count" type="int">1,000</parameter></action>
  <action key="QUEUED_POPUP" view="POPUP" popup="true" queue="true"/>
  <action key="QUEUED_PLAIN" view="PLAIN" queue="true"/>
  <action key="STEP" view="STEP" reload="true"/>
  <action key="STALL" view="STALL" reload="true"/>
  <action key="NEXT_STALL" view="NEXT_STALL" reload="true"/>
  <action key="LOST" view="LOST" popup="true"/>
  <action key="HOME" view="HOME" loading="true"/>
  <action key="PLAIN" view="PLAIN"/>
  <action key="HEAVY" view="HEAVY"/>
  <action key="SEND_ON" view="SENDING"/>
  <action key="SEND_NOWHERE" view="STRANDED"/>
  <action key="KITCHEN" view="KITCHEN"/>
  <view key="POPUP" name="Popup" base="HOME" defaultAction="CLOSE"/>
  <view key="HOME" name="Home" trackTelemetry="false"><parameter key="Hue" type="string">teal</parameter></view>
  <view key="STEP" name="Step"/>
  <view key="STALL" name="Stall"/>
  <view key="NEXT_STALL" name="NextStall"/>
  <view key="LOST" name="Lost"/>
  <view key="PLAIN" name="Plain"/>
  <view key="HEAVY" name="Heavy"/>
  <view key="SENDING" name="Sending"/>
  <view key="STRANDED" name="Stranded"/>
  <view key="KITCHEN" name="Kitchen"/>
</flow>)";

class FlowManagerTest : public EngineTest {
protected:
    FlowManagerTest() {
        Provide("XML/TestFlow.xml", FLOW);
        for (const std::string name : {"Home", "Popup", "Plain"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
        Provide("Lantern.png", Image(8, 8, {255, 181, 46, 255}).EncodePng());
        Provide("Scenes/Step.xml",
                "<scene><object name='Step'><View/>"
                "<object name='Lantern'><SpriteRenderer sprite='Lantern'/></object></object></scene>");
        TypeRegistry::Current().Add<HeavyView>();
        Provide("Scenes/Heavy.xml",
                "<scene><object name='Heavy'><HeavyView/>"
                "<object name='Lantern'><SpriteRenderer sprite='Lantern'/></object></object></scene>");
        TypeRegistry::Current().Add<SendingOnView>();
        Provide("Scenes/Sending.xml",
                "<scene><object name='Sending'><SendingOnView/>"
                "<object name='Lantern'><SpriteRenderer sprite='Lantern'/></object></object></scene>");
        Provide("Scenes/Stranded.xml",
                "<scene><object name='Stranded'><SendingOnView m_Next='UNKNOWN'/></object></scene>");
        Provide("Scenes/Lost.xml", "<scene><object name='Other'><View/></object></scene>");
        Flow().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    static FlowManager& Flow() { return FlowManager::Instance(); }

    void Settle() {
        EXPECT_TRUE(RunUntil([] { return !Flow().IsBusy(); }));
        RunFrames(3);
    }

    void Go(const std::string& action) {
        EXPECT_TRUE(Flow().TriggerAction(action));
        Settle();
    }
};

TEST_F(FlowManagerTest, PopupStacksInFrontAndTheBackKeyClosesIt) {
    const Ref<View> home = Flow().CurrentView();
    Go("POPUP");
    const Ref<View> popup = Flow().CurrentView();
    EXPECT_EQ(home->State(), View::eStateId::FOCUS_LOST);
    EXPECT_EQ(popup->GetTransform().LocalPosition().z, -4.0f);
    EXPECT_TRUE(popup->GetParameter("Count") == Boxed(1000));
    EXPECT_EQ(popup->GetParameter("Hue").ToString(), "teal");

    InputFeed::PressKey(eKey::Back);
    RunFrames();
    InputFeed::ReleaseKey(eKey::Back);
    RunFrames(5);
    EXPECT_FALSE(popup);
    EXPECT_EQ(home->State(), View::eStateId::OPENED);
    EXPECT_EQ(home->GetParameter("FROM").ToString(), "POPUP");
}

TEST_F(FlowManagerTest, TheModulesBelowTheFlowShowAndCloseViewsThroughItsActions) {
    IFlowActions* actions = IFlowActions::Find();
    ASSERT_EQ(actions, static_cast<IFlowActions*>(&Flow()));
    const Ref<View> home = Flow().CurrentView();
    const auto parameters = std::make_shared<LooseTable>();
    parameters->Set("Lamp", Boxed(std::string("amber")));
    EXPECT_TRUE(actions->Trigger("POPUP", parameters));
    Settle();
    const Ref<View> popup = Flow().CurrentView();
    EXPECT_EQ(popup->Key(), "POPUP");
    EXPECT_EQ(home->State(), View::eStateId::FOCUS_LOST);
    EXPECT_EQ(popup->GetParameter("Lamp").ToString(), "amber");

    EXPECT_TRUE(actions->Trigger(FlowManager::FLOW_ACTION_CLOSE, nullptr));
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(home->State(), View::eStateId::OPENED);
}

TEST_F(FlowManagerTest, NoFlowIsMadeForAModuleThatLooksForOne) {
    Restart();
    EXPECT_EQ(IFlowActions::Find(), nullptr);
    EXPECT_TRUE(FlowManager::IsInstanceNull());
}

TEST_F(FlowManagerTest, ReloadBindsTheNewSceneAndUnloadsTheOld) {
    Go("STEP");
    const Ref<View> first = Flow().CurrentView();
    Go("STEP");
    EXPECT_FALSE(first);
    ASSERT_NE(Flow().CurrentView(), nullptr);
    EXPECT_EQ(Flow().CurrentView()->State(), View::eStateId::OPENED);
}

// Whether the screen after it comes with a loading screen or not, a picture that only the closed screen showed is let
// go, and one that the next screen shows too is kept.
TEST_F(FlowManagerTest, WhatOnlyAClosedScreenShowedIsLetGo) {
    for (const std::string next : {"HOME", "PLAIN"}) {
        SCOPED_TRACE(next);
        Go("STEP");
        const std::weak_ptr<Texture> lantern = Assets::Load<Texture>("Lantern");
        Go("STEP");
        EXPECT_FALSE(lantern.expired());
        Go(next);
        EXPECT_TRUE(lantern.expired());
    }
}

// A view that asks for it is freed, with what only it showed, before the view that takes its place is read, and no
// camera draws meanwhile, so that the screen keeps its last picture; any other closed view stays until the next is
// read.
TEST_F(FlowManagerTest, AViewThatAsksIsLetGoBeforeTheNextIsReadWhileNoCameraDraws) {
    Camera& eye = Spawn<Camera>("<object name='Eye'><Camera/></object>");
    eye.Owner().KeepAcrossLoads();
    const Ref<Camera> camera(&eye);
    for (const auto& [closed, isLetGoFirst] : {std::pair{"HEAVY", true}, std::pair{"STEP", false}}) {
        SCOPED_TRACE(closed);
        Go(closed);
        const std::weak_ptr<Texture> lantern = Assets::Load<Texture>("Lantern");
        ASSERT_FALSE(lantern.expired());
        ASSERT_TRUE(Flow().TriggerAction("PLAIN"));
        bool wasGoneBeforeTheNextWasRead = false;
        bool didADrawingCameraSeeItGo = false;
        EXPECT_TRUE(RunUntil([&] {
            if (lantern.expired() && Scenes::FindLoaded("Plain") == nullptr) {
                wasGoneBeforeTheNextWasRead = true;
                didADrawingCameraSeeItGo = didADrawingCameraSeeItGo || camera->IsEnabled();
            }
            const View* view = Flow().CurrentView();
            return !Flow().IsBusy() && view != nullptr && view->Owner().Name() == "Plain";
        }));
        EXPECT_EQ(wasGoneBeforeTheNextWasRead, isLetGoFirst);
        EXPECT_FALSE(didADrawingCameraSeeItGo);
        EXPECT_TRUE(camera->IsEnabled());
        Go("HOME");
    }
}

// A standard camera that the closing view had put aside and brings back as it goes draws nothing either until the
// next view is read: it would show what is left of the closed one over the bare background.
TEST_F(FlowManagerTest, ACameraBroughtBackByTheClosingViewWaitsForTheNextView) {
    const Ref<Camera> main(CameraManager::Instance().MainCamera());
    Go("HEAVY");
    main->Owner().SetActive(false);
    ASSERT_TRUE(Flow().TriggerAction("PLAIN"));
    bool didItDrawBeforeTheNextWasRead = false;
    EXPECT_TRUE(RunUntil([&] {
        if (Scenes::FindLoaded("Plain") == nullptr) {
            didItDrawBeforeTheNextWasRead = didItDrawBeforeTheNextWasRead || main->IsActiveAndEnabled();
        }
        const View* view = Flow().CurrentView();
        return !Flow().IsBusy() && view != nullptr && view->Owner().Name() == "Plain";
    }));
    EXPECT_FALSE(didItDrawBeforeTheNextWasRead);
    EXPECT_TRUE(main->IsActiveAndEnabled());
}

// A popup that sends the child on as it closes keeps its last picture until the next screen is read, so that the
// screen under it never shows between the two; a next screen that never comes leaves the screen unfrozen.
TEST_F(FlowManagerTest, AKeptPictureStaysUntilTheNextViewIsReadAndNeverFreezesTheScreen) {
    Camera& eye = Spawn<Camera>("<object name='Eye'><Camera/></object>");
    eye.Owner().KeepAcrossLoads();
    const Ref<Camera> camera(&eye);
    Go("POPUP");
    ASSERT_TRUE(Flow().TriggerAction("CLOSE"));
    Flow().KeepPictureUntilNextView();
    Flow().TriggerAction("QUEUED_PLAIN");
    bool didTheHomeScreenShow = false;
    EXPECT_TRUE(RunUntil([&] {
        const View* view = Flow().CurrentView();
        didTheHomeScreenShow = didTheHomeScreenShow || (camera->IsEnabled() && view && view->Key() == "HOME");
        return !Flow().IsBusy() && view != nullptr && view->Key() == "PLAIN";
    }));
    EXPECT_FALSE(didTheHomeScreenShow);
    EXPECT_TRUE(camera->IsEnabled());

    for (const char* refused : {"UNKNOWN", "LOST"}) {
        SCOPED_TRACE(refused);
        Flow().KeepPictureUntilNextView();
        Flow().TriggerAction(refused);
        Settle();
        EXPECT_TRUE(camera->IsEnabled());
    }
}

// A screen that takes the place of the one in sight with no loading screen, and sends the child straight on to a popup
// over it, is readied behind the last picture of the screen that was left: that picture stays until the popup is up
// and can be drawn, and no frame shows the new screen bare or half drawn. Sent on nowhere, the screen is let go.
TEST_F(FlowManagerTest, AScreenThatSendsTheChildOnIsReadiedBehindThePictureThatWasInSight) {
    ASSERT_TRUE(Flow().TriggerAction("SEND_ON"));
    bool wasSendingShownAlone = false;
    EXPECT_TRUE(RunUntil([&] {
        const View* view = Flow().CurrentView();
        wasSendingShownAlone =
            wasSendingShownAlone || (!HeldPicture::IsHeld() && view != nullptr && view->Key() == "SENDING");
        return !Flow().IsBusy() && view != nullptr && view->Key() == "POPUP";
    }));
    EXPECT_FALSE(wasSendingShownAlone);
    EXPECT_FALSE(HeldPicture::IsHeld());
    Go("CLOSE");

    Go("SEND_NOWHERE");
    ASSERT_NE(Flow().CurrentView(), nullptr);
    EXPECT_EQ(Flow().CurrentView()->Key(), "STRANDED");
    EXPECT_FALSE(HeldPicture::IsHeld());
}

TEST_F(FlowManagerTest, OnlyMarkedActionsWaitWhileBusy) {
    EXPECT_TRUE(Flow().TriggerAction("STEP"));
    EXPECT_FALSE(Flow().TriggerAction("CLOSE"));
    EXPECT_FALSE(Flow().TriggerAction("QUEUED_POPUP"));
    Settle();
    EXPECT_EQ(Flow().CurrentView()->FromActionKey(), "QUEUED_POPUP");
    EXPECT_TRUE(Flow().IsViewOnTheStack("STEP"));
}

TEST_F(FlowManagerTest, RefusalsAndUnboundViewsLeaveTheFlowUsable) {
    EXPECT_FALSE(Flow().TriggerAction("UNKNOWN"));
    Go("LOST");
    EXPECT_EQ(Flow().CurrentView()->Key(), "HOME");
    Go("STEP");
    EXPECT_EQ(Flow().CurrentView()->Key(), "STEP");
}

/// The flow on a small screen that is drawn, with two steps whose backdrops are made of more pieces than a frame
/// readies to be drawn.
class FlowOnScreenTest : public DrawingTest {
protected:
    static constexpr const char* LANTERN = "#ffb52e";
    static constexpr const char* AWNING = "#22aeb0";

    FlowOnScreenTest() {
        MainCamera().Owner().KeepAcrossLoads();
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Lantern.png", Image(8, 8, {255, 181, 46, 255}).EncodePng());
        Provide("Awning.png", Image(8, 8, {34, 174, 176, 255}).EncodePng());
        Provide("Scenes/Stall.xml", Backdrop("Stall", "Lantern"));
        Provide("Scenes/NextStall.xml", Backdrop("NextStall", "Awning"));
        Screen::SetDrawing(true);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
    }

    ~FlowOnScreenTest() override { Screen::SetDrawing(false); }

    static std::string Backdrop(const std::string& name, const std::string& sprite) {
        constexpr int PIECES = 60;
        std::string scene = "<scene><object name='" + name + "'><View/>";
        for (int i = 0; i < PIECES; ++i) {
            scene += "<object name='Piece' scale='20,20,1'><SpriteRenderer sprite='" + sprite + "'/></object>";
        }
        return scene + "</object></scene>";
    }
};

// A step put in the place of the last one, as each step of a recipe is, shows straight after it: the last one stays on
// the screen until what the next one draws is readied, rather than leave frames of the bare background between them.
TEST_F(FlowOnScreenTest, AStepInThePlaceOfTheLastShowsStraightAfterIt) {
    FlowManager& flow = FlowManager::Instance();
    ASSERT_TRUE(flow.TriggerAction("STALL"));
    ASSERT_TRUE(RunUntil([&] { return !flow.IsBusy(); }));
    RunFrames(3);
    EXPECT_THAT(PixelAt(0, 0), Looks(LANTERN));
    const Ref<View> first = flow.CurrentView();
    ASSERT_TRUE(flow.TriggerAction("NEXT_STALL"));
    int bareFrames = 0;
    EXPECT_TRUE(RunUntil([&] {
        const Scene* next = Scenes::FindLoaded("NextStall");
        if (!first && next != nullptr) {
            // What the screen's camera leaves out until it is readied.
            const auto isUnready = [](Renderer* piece) { return piece->WaitsForWarmUp(); };
            for (const SceneObject* root : next->Roots()) {
                if (std::ranges::any_of(root->GetComponentsInChildren<Renderer>(), isUnready)) {
                    ++bareFrames;
                    break;
                }
            }
        }
        return !first && !flow.IsBusy();
    }));
    EXPECT_EQ(bareFrames, 0);
    RunFrames(3);
    EXPECT_THAT(PixelAt(0, 0), Looks(AWNING));
}

// The frame that first draws the next step draws it alone: the last one, which it covers, is not drawn under it too.
TEST_F(FlowOnScreenTest, TheLastStepIsNotDrawnUnderTheNextOne) {
    FlowManager& flow = FlowManager::Instance();
    ASSERT_TRUE(flow.TriggerAction("STALL"));
    ASSERT_TRUE(RunUntil([&] { return !flow.IsBusy(); }));
    RunFrames(3);
    Screen::SetCountingByObject(true);
    ASSERT_TRUE(flow.TriggerAction("NEXT_STALL"));
    int framesWithBoth = 0;
    int framesWithTheNext = 0;
    EXPECT_TRUE(RunUntil([&] {
        bool drewTheLast = false;
        bool drewTheNext = false;
        for (const ObjectFill& fill : Screen::Statistics().byObject) {
            drewTheLast = drewTheLast || fill.path.starts_with("Stall/");
            drewTheNext = drewTheNext || fill.path.starts_with("NextStall/");
        }
        framesWithBoth += drewTheLast && drewTheNext ? 1 : 0;
        framesWithTheNext += drewTheNext ? 1 : 0;
        return !flow.IsBusy() && framesWithTheNext > 2;
    }));
    Screen::SetCountingByObject(false);
    EXPECT_EQ(framesWithBoth, 0);
    EXPECT_THAT(PixelAt(0, 0), Looks(AWNING));
}

// A large sheet that something kept across screens still holds, as a kept template holds the kitchen's appliances,
// leaves the graphics memory as a screen that no longer shows it closes behind the loading screen, rather than once
// long unused; a screen that follows without one keeps it, and a screen that shows it again has it read again.
TEST_F(FlowOnScreenTest, AHeldSheetNoLongerShownIsLetGoBehindTheLoadingScreen) {
    constexpr const char* APPLIANCES = "#e0443c";
    Provide("Appliances.png", Image(1024, 1024, {224, 68, 60, 255}).EncodePng());
    Provide("Scenes/Kitchen.xml", Backdrop("Kitchen", "Appliances"));
    Provide("Scenes/Plain.xml", "<scene><object name='Plain'><View/></object></scene>");
    FlowManager& flow = FlowManager::Instance();
    const auto go = [&](const char* action) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(flow.TriggerAction(action));
        EXPECT_TRUE(RunUntil([&] { return !flow.IsBusy(); }));
        RunFrames(3);
    };
    const auto showsAppliances = [&](const Texture& sheet) {
        return RunUntil(
            [&] { return sheet.IsUploaded() && sheet.IsReady() && testing::Value(PixelAt(0, 0), Looks(APPLIANCES)); });
    };

    go("KITCHEN");
    const std::shared_ptr<Texture> appliances = Assets::Load<Texture>("Appliances");
    ASSERT_TRUE(showsAppliances(*appliances));
    go("PLAIN");
    RunSeconds(3.0f);
    EXPECT_TRUE(appliances->IsUploaded());
    go("HOME");
    EXPECT_FALSE(appliances->IsUploaded());

    go("KITCHEN");
    EXPECT_EQ(Assets::Load<Texture>("Appliances"), appliances);
    EXPECT_TRUE(showsAppliances(*appliances));
}

} // namespace

namespace {

using FlowFileTest = EngineTest;

constexpr const char* SHAPES_FILE = R"(
<flow overlayOffset="0.5">
  <action key="PLAIN"><parameter key="ACTION" type="string">OTHER</parameter></action>
  <action key="PLAIN" view="SECOND"/>
  <view key="CHILD" base="PARENT" name="Child" exitsOnBack="" trackTelemetry="True">
    <action key="OWN" view="PARENT"/>
    <parameter key="Hue" type="string">coral</parameter>
  </view>
  <view key="ORPHAN" base="PARENT"/>
  <view key="PARENT" name="Parent" contextName="Fair" exitsOnBack="true" defaultAction="CLOSE">
    <action key="OWN"/>
    <parameter key="Hue" type="string">teal</parameter>
    <parameter key="Size" type="double">2</parameter>
    <parameter key="Count" type="int">1,000</parameter>
  </view>
  <view key="LOUD" name="Loud" exitsOnBack="True"/>
</flow>)";

} // namespace

TEST_F(FlowFileTest, ViewsInheritFromBasesListedLaterAndActionsTakeTheirDefaults) {
    Provide("XML/Shapes.xml", SHAPES_FILE);
    const sFlowManagerXMLData flow = FlowManager::Load("XML/Shapes");
    ASSERT_EQ(flow.views.size(), 4U);
    EXPECT_TRUE(FlowWideSettings::Current().m_HasOverlayOffset);
    EXPECT_FLOAT_EQ(FlowWideSettings::Current().m_OverlayOffset, 0.5f);

    // The first of two actions of one key stays, and its own key stays its "ACTION".
    const ActionNode& plain = *flow.flowActions.at("PLAIN");
    EXPECT_FALSE(plain.HasTarget());
    EXPECT_EQ(plain.GetParameter("ACTION"), Boxed(std::string("PLAIN")));
    EXPECT_TRUE(plain.Overlay() && plain.Reposition());
    EXPECT_FALSE(plain.Loading() || plain.Popup() || plain.Reload() || plain.Queue() || plain.UnstackAllPopup() ||
                 plain.UnstackPreviousPopup());
    EXPECT_EQ(CountLogged("A parameter with the key ACTION already exists in the action PLAIN"), 1U);
    EXPECT_EQ(CountLogged("An action with the key PLAIN already exists in the FlowManager"), 1U);

    const ViewNode& parent = *flow.views.at("PARENT");
    EXPECT_TRUE(parent.ExitsOnBack());
    EXPECT_TRUE(parent.GetParameter("Size").IsNull());
    EXPECT_EQ(parent.GetParameter("Count"), Boxed(1000));
    EXPECT_FALSE(flow.views.at("LOUD")->ExitsOnBack());

    // An own name is the context's name; with no name at all the base's context is taken.
    const ViewNode& child = *flow.views.at("CHILD");
    EXPECT_EQ(child.ContextName(), "Child");
    EXPECT_TRUE(child.ExitsOnBack());
    EXPECT_TRUE(child.TrackTelemetry());
    EXPECT_EQ(child.DefaultAction(), "CLOSE");
    EXPECT_EQ(child.GetParameter("Hue"), Boxed(std::string("coral")));
    EXPECT_EQ(child.GetParameter("Count"), Boxed(1000));
    EXPECT_TRUE(child.GetAction("OWN")->HasTarget());
    EXPECT_EQ(CountLogged("An action with the key OWN already exists in the view CHILD"), 1U);
    const ViewNode& orphan = *flow.views.at("ORPHAN");
    EXPECT_EQ(orphan.Name(), "Parent");
    EXPECT_EQ(orphan.ContextName(), "Fair");
}

TEST_F(FlowFileTest, BasesThatNeverResolveStopTheViewsAndAnUnreadableNumberEmptiesTheFile) {
    Provide("XML/Circle.xml", R"(<flow>
      <view key="HOME" name="Home"/>
      <view key="A" name="A" base="B"/>
      <view key="B" name="B" base="A"/>
    </flow>)");
    const sFlowManagerXMLData circle = FlowManager::Load("XML/Circle");
    EXPECT_EQ(circle.views.size(), 1U);
    EXPECT_EQ(CountLogged("no more views can be qualified"), 1U);
    EXPECT_TRUE(TakeError("no more views can be qualified"));

    Provide("XML/Broken.xml", R"(<flow loadingDepth="-80">
      <action key="CLOSE"/>
      <view key="HOME" name="Home"><parameter key="Count" type="int">abc</parameter></view>
    </flow>)");
    const sFlowManagerXMLData broken = FlowManager::Load("XML/Broken");
    EXPECT_TRUE(broken.views.empty());
    EXPECT_TRUE(broken.flowActions.empty());
    EXPECT_FLOAT_EQ(FlowWideSettings::Current().m_LoadingDepth, -80.0f);
    EXPECT_FALSE(FlowWideSettings::Current().m_HasOverlayOffset);
}
