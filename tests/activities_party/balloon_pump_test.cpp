#include "activities_party/balloons/balloon_inflation_meter.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step.h"
#include "activities_party/balloons/balloon_selection_and_inflate_step_listener.h"
#include "activities_party/balloons/balloon_step_component.h"
#include "activities_party/balloons/inflation_machine.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "flow/views/view.h"
#include "input_ui/scene_ui/ui_button.h"
#include "support/engine_test.h"
#include "worldmap_inhabitants/creations/balloon_assets.h"

#include <gmock/gmock.h>

using State = InflationMachine::eState;

namespace {

/// Writes down what the pump announces.
class PumpEar : public Component, public IObserver {
public:
    void OnNotify(ISubject&, const Boxed& args) override {
        heard.push_back(args.As<InflationMachine::eInflationMachineEvent>());
    }

    std::vector<InflationMachine::eInflationMachineEvent> heard;
};

class BalloonPumpTest : public EngineTest {
protected:
    BalloonPumpTest() {
        m_Balloon =
            &Spawn<BalloonStepComponent>("<object name='Balloon'><BalloonStepComponent m_ID='Balloon'/></object>");
        m_Pump = &Spawn<InflationMachine>(R"(<object name='Pump'>
            <object name='Button'><BoxCollider size='120,120,1'/><UIButton/></object>
            <object name='Anchor' position='0,100,0'/>
            <object name='Gauge'>
              <object name='Back'><OrvikSprite/></object>
              <BalloonInflationMeter m_Background='Back'/>
            </object>
            <InflationMachine m_InflationButton='Button' m_BalloonAnchor='Anchor' m_BalloonInflationMeter='Gauge'/>
          </object>)");
        m_Button = m_Pump->Owner().FindChild("Button")->GetComponent<UIButton>();
        m_Ear = &SpawnWith<PumpEar>("Ear");
        m_Pump->RegisterObserver(*m_Ear);
        m_Pump->Init(*m_Balloon, 0);
        m_Balloon->SetItem("RedBalloon", nullptr);
        RunFrames(1);
    }

    /// A press and a release, a frame apart at 60 frames a second.
    void Tap() {
        m_Button->OnButtonDown();
        RunSeconds(1.0f / 60.0f);
        m_Button->OnButtonUp();
        RunSeconds(1.0f / 60.0f);
    }

    Ref<BalloonStepComponent> m_Balloon;
    Ref<InflationMachine> m_Pump;
    Ref<UIButton> m_Button;
    Ref<PumpEar> m_Ear;
};

TEST_F(BalloonPumpTest, TapsReachTheRightSizeWhereItHoldsAndHalfASecondThereWins) {
    EXPECT_TRUE(m_Button->IsEnabled());
    const BalloonInflationMeter& gauge = *m_Pump->Owner().FindChild("Gauge")->GetComponent<BalloonInflationMeter>();
    EXPECT_TRUE(gauge.IsBalloonLoaded());
    int taps = 0;
    while (m_Pump->State() != State::OK && taps < 20) {
        Tap();
        ++taps;
    }
    // Ten would do without the leak between taps.
    EXPECT_EQ(taps, 11);
    const float pressure = m_Pump->CurrentPressionRatio();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(gauge.InflationRatio(), pressure);
    EXPECT_FLOAT_EQ(m_Pump->CurrentPressionRatio(), pressure);
    RunSeconds(0.3f);
    EXPECT_EQ(m_Pump->State(), State::BALLOON_MOVING_TO_TARGET);
    EXPECT_THAT(m_Ear->heard, testing::ElementsAre(InflationMachine::eInflationMachineEvent::SUCCESS));
    EXPECT_FALSE(m_Button->IsEnabled());
    // This gauge has no clips to show it with.
    EXPECT_TRUE(TakeError("m_Animation is null."));
}

TEST_F(BalloonPumpTest, AHeldButtonCountsOnceAndOutsideTheZoneTheBalloonLosesAir) {
    m_Button->OnButtonDown();
    m_Button->OnButtonDown();
    EXPECT_FLOAT_EQ(m_Pump->CurrentPressionRatio(), 0.1f);
    // A tenth of the full size a tap, and 0.15 lost a second below the right size.
    RunSeconds(0.3f);
    EXPECT_NEAR(m_Pump->CurrentPressionRatio(), 0.1f - 0.15f * 0.3f, 0.01f);
    EXPECT_EQ(m_Pump->State(), State::NORMAL);
}

TEST_F(BalloonPumpTest, BlownTooFarTheBalloonBurstsAndThePumpFails) {
    for (int tap = 0; tap < 13; ++tap) {
        m_Button->OnButtonDown();
        m_Button->OnButtonUp();
    }
    RunFrames(3);
    EXPECT_EQ(m_Pump->State(), State::FAIL);
    ASSERT_FALSE(m_Ear->heard.empty());
    EXPECT_EQ(m_Ear->heard.front(), InflationMachine::eInflationMachineEvent::FAIL);
    // The gauge stops at the burst mark, and a new start empties the pump and unloads the gauge.
    const BalloonInflationMeter& gauge = *m_Pump->Owner().FindChild("Gauge")->GetComponent<BalloonInflationMeter>();
    EXPECT_FLOAT_EQ(gauge.InflationRatio(), BalloonInflationMeter::BURST_THRESHOLD);
    m_Pump->Init(*m_Balloon, 0);
    EXPECT_FALSE(gauge.IsBalloonLoaded());
    EXPECT_TRUE(TakeError("m_Animation is null."));
    EXPECT_EQ(m_Pump->State(), State::NORMAL);
    EXPECT_EQ(m_Pump->CurrentPressionRatio(), 0.0f);
}

/// The stand's own pump, as a young child's finger plays it: each press lasts a moment, and the taps come at the
/// child's pace, not a frame apart.
class ChildPumpTest : public EngineTest {
protected:
    ChildPumpTest() {
        m_Balloon =
            &Spawn<BalloonStepComponent>("<object name='Balloon'><BalloonStepComponent m_ID='Balloon'/></object>");
        m_Pump = &Spawn<InflationMachine>("<object template='Prefabs/GameScene/Balloons/Pump' name='Pump'/>");
        m_Button = m_Pump->Owner().FindChild("Button")->GetComponent<UIButton>();
        m_Ear = &SpawnWith<PumpEar>("Ear");
        m_Pump->RegisterObserver(*m_Ear);
        m_Pump->Init(*m_Balloon, 0);
        m_Balloon->SetItem("RedBalloon", nullptr);
        RunFrames(1);
    }

    void Tap(float secondsApart) {
        constexpr float PRESS = 0.12f;
        m_Button->OnButtonDown();
        RunSeconds(PRESS);
        m_Button->OnButtonUp();
        RunSeconds(secondsApart - PRESS);
    }

    Ref<BalloonStepComponent> m_Balloon;
    Ref<InflationMachine> m_Pump;
    Ref<UIButton> m_Button;
    Ref<PumpEar> m_Ear;
};

TEST_F(ChildPumpTest, OneToThreeTapsASecondMakeTheBalloon) {
    for (const float tapsASecond : {1.0f, 2.0f, 2.5f, 3.0f}) {
        m_Ear->heard.clear();
        m_Pump->Init(*m_Balloon, 0);
        m_Balloon->SetItem("RedBalloon", nullptr);
        RunFrames(1);
        int taps = 0;
        // The child goes on tapping until something happens.
        while (m_Ear->heard.empty() && m_Pump->State() != State::BURSTING && taps < 20) {
            Tap(1.0f / tapsASecond);
            ++taps;
        }
        EXPECT_THAT(m_Ear->heard, testing::ElementsAre(InflationMachine::eInflationMachineEvent::SUCCESS))
            << tapsASecond << " taps a second";
        EXPECT_LE(taps, 6) << tapsASecond << " taps a second";
    }
}

TEST_F(ChildPumpTest, AChildWhoStopsToLookKeepsTheBalloonsAir) {
    for (int tap = 0; tap < 3; ++tap) {
        Tap(0.8f);
    }
    const float pumped = m_Pump->CurrentPressionRatio();
    EXPECT_GT(pumped, 0.45f);
    // Three seconds on from the last tap's rest, nearly four since the finger left.
    RunSeconds(3.0f);
    EXPECT_FLOAT_EQ(m_Pump->CurrentPressionRatio(), pumped);
    // A button held down is no rest either.
    m_Button->OnButtonDown();
    RunSeconds(6.0f);
    m_Button->OnButtonUp();
    const float held = m_Pump->CurrentPressionRatio();
    EXPECT_GT(held, pumped);
    // Left alone long after, the balloon shrinks slowly, and two taps bring it back.
    RunSeconds(6.0f);
    EXPECT_LT(m_Pump->CurrentPressionRatio(), held);
    EXPECT_GT(m_Pump->CurrentPressionRatio(), held - 0.2f);
    EXPECT_EQ(m_Pump->State(), State::NORMAL);
}

TEST_F(BalloonPumpTest, TheBalloonStepsShareWhatTheNarratorHasSaid) {
    using Listener = BalloonSelectionAndInflateStepListener;
    View& view = SpawnWith<View>("Balloons");
    BalloonSelectionAndInflateStep step;
    Listener& first = SpawnWith<Listener>("First");
    Listener& second = SpawnWith<Listener>("Second");
    EXPECT_FALSE(Listener::SelectedVOPlayed());
    first.OnStepEvent(view, step, "ItemSelected", {});
    EXPECT_TRUE(Listener::SelectedVOPlayed());
    first.OnStepEvent(view, step, "BALLOON_FAIL", {});
    second.OnStepEvent(view, step, "BALLOON_FAIL", {});
    EXPECT_EQ(Listener::FailFrequencyCount(), 2);
    second.OnStepEvent(view, step, "BALLOON_FAIL", {});
    EXPECT_EQ(Listener::FailFrequencyCount(), 0);
    // Without a step manager there is no next step of another kind to forget it for.
    second.OnStepEvent(view, step, "END_STEP", {});
    EXPECT_TRUE(Listener::SelectedVOPlayed());
}

TEST(BalloonAssetsTest, DesignsTurnIntoTheirPicturesNames) {
    EXPECT_EQ(BalloonAssets::ItemIdToSpriteName("PimsyBalloon"), "BalloonPim");
    EXPECT_EQ(BalloonAssets::ItemIdToSpriteName("StripedBalloon"), "StripedBalloon");
    EXPECT_EQ(BalloonAssets::SpriteNameToAnimationSpriteName("BalloonAmbro"), "BallloonAmbro");
    EXPECT_EQ(BalloonAssets::SpriteNameToAnimationSpriteName("BalloonKirsa"), "BalloonKirs");
    EXPECT_EQ(BalloonAssets::SpriteNameToAnimationSpriteName("BalloonRed"), "BalloonRed");
}

} // namespace
