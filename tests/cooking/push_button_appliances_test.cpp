/*
 * Drives PushButtonApplianceTool through its "HOLD" and "TAP" mechanics, and checks where its
 * meter puts the needle and fill. The fixture spawns an oven with one button, sends button states
 * straight to the appliance and lets simulated time pass. A NotificationLog listening to the
 * appliance counts what it reports: its states, its tap events, and a closing bool that is true
 * after a win and false after a failure. The log is attached before the presses it is meant to
 * count.
 */
#include "cooking/appliances/automatic_blender.h"
#include "cooking/appliances/blender_layer.h"
#include "cooking/appliances/blender_layer_controller.h"
#include "cooking/appliances/manual_blender.h"
#include "cooking/appliances/push_button_appliance_tool.h"
#include "cooking/appliances/push_button_appliance_tool_meter.h"
#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "input_ui/scene_ui/ui_button.h"
#include "support/engine_test.h"
#include "support/notification_log.h"

namespace {

using ApplianceState = PushButtonApplianceTool::eState;
using BlenderState = BlenderBase::eState;
using ButtonState = ButtonComponent::ButtonState;

class AppliancesTest : public EngineTest {
protected:
    // Puts a minimal checkmark prefab at this path before a test spawns an appliance, because a
    // win is not reported as true until the checkmark has gone.
    AppliancesTest() {
        Provide("Prefabs/GameScene/Checkmark/Checkmark.xml",
                R"(<object name="Checkmark"><MeshRenderer/><Checkmark/></object>)");
    }

    // The mechanic's name is pasted into the markup, so it must be a value that m_Mechanic
    // accepts, such as "HOLD" or "TAP". The scene owns the appliance; the returned reference is
    // dead once its object is destroyed.
    PushButtonApplianceTool& SpawnAppliance(const std::string& mechanic) {
        auto& appliance = Spawn<PushButtonApplianceTool>(
            R"(<object name="Oven"><object name="Button"><BoxCollider size="120,120,1"/><UIButton/></object>)"
            R"(<PushButtonApplianceTool m_Mechanic=")" +
            mechanic + R"(" m_ActivationButton="Button"/></object>)");
        RunFrames();
        appliance.Init(nullptr);
        appliance.Reset();
        return appliance;
    }

    // Calls the appliance's handler with its own button as the sender, so pointer and collider
    // take no part. No frame runs here: time passes only where the caller asks for it.
    void Press(PushButtonApplianceTool& appliance, ButtonState state) { appliance.OnNotify(*Button(appliance), state); }

    static UIButton* Button(PushButtonApplianceTool& appliance) {
        return appliance.Owner().FindChild("Button")->GetComponent<UIButton>();
    }

    // The release is sent even if the meter has already failed during the hold, as happens in the
    // 4.5 s case below.
    void Hold(PushButtonApplianceTool& appliance, float seconds) {
        Press(appliance, ButtonState::ButtonDown);
        RunSeconds(seconds);
        Press(appliance, ButtonState::ButtonUp);
    }
};

TEST_F(AppliancesTest, AHeldButtonWinsOnlyWhenLetGoInTheGoodBand) {
    struct Case {
        float seconds;
        ApplianceState expected;
    };
    // Holding fills 0.25 a second: the band runs from 2 s to 2.96 s, and a full meter fails by itself.
    for (const Case& test :
         {Case{1.5f, ApplianceState::NORMAL}, Case{2.5f, ApplianceState::FINISHED},
          Case{3.2f, ApplianceState::WAITING_FOR_RESET}, Case{4.5f, ApplianceState::WAITING_FOR_RESET}}) {
        // The ratio is the seconds times 0.25. 1.5 s gives 0.375, short of the band at 0.5, so
        // play goes on; 2.5 s gives 0.625 and wins; 3.2 s gives 0.8, past the band's end at 0.74.
        // At 4.5 s the meter was already full half a second before the release.
        PushButtonApplianceTool& appliance = SpawnAppliance("HOLD");
        NotificationLog& heard = NotificationLog::Hearing(appliance);
        Hold(appliance, test.seconds);
        RunFrames(2);
        EXPECT_EQ(appliance.CurrentState(), test.expected) << test.seconds << " s";
        // Exactly one failure notice is expected, so a release that follows a full meter must not
        // add a second.
        EXPECT_EQ(heard.Count(false), test.expected == ApplianceState::WAITING_FOR_RESET ? 1 : 0) << test.seconds;
        Destroy(&appliance.Owner());
        RunFrames();
    }
}

TEST_F(AppliancesTest, ASuccessEndsOnceTheCheckmarkHasGone) {
    PushButtonApplianceTool& appliance = SpawnAppliance("HOLD");
    NotificationLog& heard = NotificationLog::Hearing(appliance);
    Hold(appliance, 2.5f);
    RunFrames(2);
    // A win is told in two steps: SUCCESS soon after the release, then true when the checkmark has
    // gone.
    EXPECT_EQ(heard.Count(ApplianceState::SUCCESS), 1);
    EXPECT_EQ(heard.Count(true), 0);
    EXPECT_TRUE(RunUntil([&] { return heard.Count(true) == 1; }, 4.0f));
    EXPECT_EQ(appliance.CurrentState(), ApplianceState::CHANGE_STEP);
    // The further half second would expose a true that is sent again.
    RunSeconds(0.5f);
    EXPECT_EQ(heard.Count(true), 1);
}

TEST_F(AppliancesTest, TappingTwiceASecondKeepsTheBandAndWins) {
    PushButtonApplianceTool& appliance = SpawnAppliance("TAP");
    NotificationLog& heard = NotificationLog::Hearing(appliance);
    auto tap = [&] {
        Press(appliance, ButtonState::ButtonDown);
        Press(appliance, ButtonState::ButtonUp);
    };
    tap();
    EXPECT_FLOAT_EQ(appliance.CompletionRatio(), 0.25f);
    EXPECT_EQ(heard.Count(PushButtonApplianceTool::eActionEvent::TAP), 1);
    EXPECT_TRUE(RunUntil(
        [&] {
            // One tap adds 0.25, so tapping below 0.49 lands at 0.74 at most and cannot jump over
            // the band.
            if (appliance.CurrentState() == ApplianceState::NORMAL && appliance.CompletionRatio() < 0.49f) {
                tap();
            }
            return heard.Count(ApplianceState::SUCCESS) == 1;
        },
        4.0f));
    EXPECT_EQ(heard.Count(ApplianceState::FAIL), 0);
}

TEST_F(AppliancesTest, ATapIntoTheFailBandFailsAtOnceAndAResetStartsAgain) {
    PushButtonApplianceTool& appliance = SpawnAppliance("TAP");
    NotificationLog& heard = NotificationLog::Hearing(appliance);
    // No frame runs between the taps, so nothing drains: three of them make 0.75, just past the
    // band's end at 0.74.
    for (int tap = 0; tap < 3; ++tap) {
        Press(appliance, ButtonState::ButtonDown);
        Press(appliance, ButtonState::ButtonUp);
    }
    RunFrames(3);
    EXPECT_EQ(heard.Count(ApplianceState::FAIL), 1);
    EXPECT_EQ(heard.Count(false), 1);
    EXPECT_FALSE(Button(appliance)->IsEnabled());

    // Clearing the log leaves the single NORMAL below to the restart alone. The restart must also
    // empty the meter and enable the button that the failure disabled.
    heard.Clear();
    appliance.Reset();
    appliance.Init(nullptr);
    RunFrames();
    EXPECT_EQ(heard.Count(ApplianceState::NORMAL), 1);
    EXPECT_FLOAT_EQ(appliance.CompletionRatio(), 0.0f);
    EXPECT_TRUE(Button(appliance)->IsEnabled());
}

TEST_F(AppliancesTest, TheMeterPutsItsNeedleAndFillBetweenItsAnchors) {
    auto& meter = Spawn<PushButtonApplianceToolMeter>(
        R"(<object name="Meter"><object name="Min" position="0,-100"/><object name="Max" position="0,100"/>)"
        R"(<object name="Needle" position="30,0"/>)"
        R"(<object name="Fill"><MeshRenderer><material shader="Orvik Studios/Clip Height Alpha"/></MeshRenderer>)"
        R"(</object>)"
        R"(<PushButtonApplianceToolMeter m_MinAnchor="Min" m_MaxAnchor="Max" m_Needle="Needle" m_FillRenderer="Fill"/>)"
        R"(</object>)");
    // The anchors are 200 apart, so 0.75 puts the needle at -100 + 0.75 * 200 = 50. Its x of 30
    // must survive, as the meter moves it in height alone.
    meter.SetCompletionRatio(0.75f);
    const Vector3 needle = meter.Owner().FindChild("Needle")->GetTransform().Position();
    EXPECT_FLOAT_EQ(needle.y, 50.0f);
    EXPECT_FLOAT_EQ(needle.x, 30.0f);
    Material* fill = meter.Owner().FindChild("Fill")->GetComponent<MeshRenderer>()->OwnMaterial();
    // The fill is clipped between the needle's height and the lower anchor, each held in the x of
    // its shader vector.
    EXPECT_FLOAT_EQ(fill->GetVector(PushButtonApplianceToolMeter::CLIP_SHADER_TOP_PROPERTY_NAME).x, 50.0f);
    EXPECT_FLOAT_EQ(fill->GetVector(PushButtonApplianceToolMeter::CLIP_SHADER_BOTTOM_PROPERTY_NAME).x, -100.0f);
}

} // namespace
