#include "engine/input/input.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "support/engine_test.h"

namespace {

constexpr const char* FLOW = R"(
<flow>
  <action key="CLOSE"/>
  <action key="POPUP" view="POPUP" popup="true"><parameter key="Count" type="int">1,000</parameter></action>
  <action key="QUEUED_POPUP" view="POPUP" popup="true" queue="true"/>
  <action key="STEP" view="STEP" reload="true"/>
  <action key="LOST" view="LOST" popup="true"/>
  <view key="POPUP" name="Popup" base="HOME" defaultAction="CLOSE"/>
  <view key="HOME" name="Home" trackTelemetry="false"><parameter key="Hue" type="string">teal</parameter></view>
  <view key="STEP" name="Step"/>
  <view key="LOST" name="Lost"/>
</flow>)";

class FlowManagerTest : public EngineTest {
protected:
    FlowManagerTest() {
        Provide("XML/TestFlow.xml", FLOW);
        for (const std::string name : {"Home", "Popup", "Step"}) {
            Provide("Scenes/" + name + ".xml", "<scene><object name='" + name + "'><View/></object></scene>");
        }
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

TEST_F(FlowManagerTest, ReloadBindsTheNewSceneAndUnloadsTheOld) {
    Go("STEP");
    const Ref<View> first = Flow().CurrentView();
    Go("STEP");
    EXPECT_FALSE(first);
    ASSERT_NE(Flow().CurrentView(), nullptr);
    EXPECT_EQ(Flow().CurrentView()->State(), View::eStateId::OPENED);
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

} // namespace
