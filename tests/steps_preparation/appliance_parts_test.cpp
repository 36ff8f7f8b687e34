/*
 * Checks cooking appliances and their parts in a running engine scene: item fitting, push-button
 * ovens and freezers, oven smoke, the timer dial and its hint arrow. Objects are built from inline
 * markup or a template, then driven by direct calls, button notifications or a simulated finger
 * while frames run. Results are read back as scales, alphas, angles, completion ratios and counts
 * of notifications. Where events are counted, the log is attached after Init and before the
 * action, since it is the action's events that matter. Tests that loop over cases destroy their
 * objects and run frames before the next case, so that one case does not disturb another.
 */
#include "cooking/appliances/push_button_appliance_tool.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "input_ui/scene_ui/ui_button.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/scene_helpers/animation_event_listener.h"
#include "steps_preparation/appliances/appliance_item_fitting.h"
#include "steps_preparation/appliances/baking_conventionnal_timer.h"
#include "steps_preparation/appliances/baking_timer_hints.h"
#include "steps_preparation/appliances/freezer.h"
#include "steps_preparation/appliances/oven.h"
#include "steps_preparation/appliances/oven_conventionnal.h"
#include "steps_preparation/appliances/oven_smoke.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/notification_log.h"

namespace {

using Rule = ApplianceItemFitting::eRule;
using Dial = BakingConventionnalTimerHandle::events;

class AppliancePartsTest : public EngineTest {
protected:
    // Reads the alpha from the renderer's own material, so a fade applied to that one object is
    // what gets measured. The object must carry a MeshRenderer, because the result of GetComponent
    // is used without a check.
    static float MaterialAlpha(const SceneObject& object) {
        return object.GetComponent<MeshRenderer>()->OwnMaterial()->MainColor().a;
    }
};

// With 90 units usable each way, a 105.88 by 112.5 item gives 90 / 105.88 = 0.85 by width and 90 /
// 112.5 = 0.8 by height. SMALLER_OF_BOTH takes 0.8, while WIDTH_FIRST takes 0.85 although the
// height then comes to about 95.6. When the width already fits, as with 50 by 112.5, WIDTH_FIRST
// falls back on the height and gives 0.8. An item that fits is never enlarged: 80 by 50 stays at
// 1.
TEST_F(AppliancePartsTest, AnItemTooBigForTheSpaceShrinksAndStandsOnItsFloor) {
    struct Case {
        Vector2 item;
        Rule rule;
        float scale;
    };
    // The space is 100 by 100; the item may fill 0.9 of it each way.
    for (const Case& test :
         {Case{{100, 50}, Rule::SMALLER_OF_BOTH, 0.9f}, Case{{80, 50}, Rule::SMALLER_OF_BOTH, 1.0f},
          Case{{105.88f, 112.5f}, Rule::SMALLER_OF_BOTH, 0.8f}, Case{{105.88f, 112.5f}, Rule::WIDTH_FIRST, 0.85f},
          Case{{50, 112.5f}, Rule::WIDTH_FIRST, 0.8f}}) {
        SceneObject& space =
            Spawn(R"(<object name="Space" position="0,20,0"><BoxCollider size="100,100,1"/></object>)");
        // The collider sits on a child raised by 30, not on the item's root, so fitting has to
        // allow for an offset that shrinks together with the item.
        auto& item = Spawn<RecipeItem>(
            R"(<object name="Item"><RecipeItem/><object name="DraggingZone" position="0,30,0">
            <BoxCollider size=")" +
            std::to_string(test.item.x) + "," + std::to_string(test.item.y) + R"(,1"/></object></object>)");
        ApplianceItemFitting::Rescale(item, *space.GetComponent<BoxCollider>(), test.rule);
        EXPECT_NEAR(item.GetTransform().LocalScale().x, test.scale, 0.002f) << test.item.x << "," << test.item.y;
        // Standing on the floor is asserted only for items that were shrunk. The floor is the
        // space's centre less half its height: 20 - 50 = -30.
        if (test.scale != 1.0f) {
            const float zoneBottom =
                item.Owner().FindChild("DraggingZone")->GetComponent<BoxCollider>()->WorldBounds().Min().y;
            EXPECT_NEAR(zoneBottom, -30.0f, 0.01f);
        }
        Destroy(&space);
        Destroy(&item.Owner());
        RunFrames();
    }
}

// The alphas are read straight after Init, with no tap given, so 0.3 for the filter and 0.15 for
// the puff are the values at rest.
TEST_F(AppliancePartsTest, TheOvensFilterAndSmokeThickenWithItsHeatAndAClipEventSetsOffItsBurst) {
    auto& oven = Spawn<Oven>(R"(<object name="Oven">
        <Oven m_Mechanic="TAP" m_Filter="Filter" m_OvenSmoke="Smoke" m_BurstParticleSystem="Burst" m_SubjectsList="Relay"/>
        <object name="Relay"><AnimationEventListener/></object>
        <object name="Burst"><ParticleEmitter autoPlay="false" loop="false" burst="3" emitting="false"/></object>
        <object name="Filter"><MeshRenderer quad="10,10"/><OrvikSprite/></object>
        <object name="Smoke"><OvenSmoke m_SmokeCenterAnchor="Anchor" m_Smokes="Puff"/><object name="Anchor"/>
          <object name="Puff"><MeshRenderer quad="10,100"/><OrvikSprite/></object></object></object>)");
    RunFrames();
    oven.Init(nullptr);
    const SceneObject& filter = *oven.Owner().FindChild("Filter");
    const SceneObject& puff = *oven.Owner().FindDescendant("Puff");
    RunFrames();
    EXPECT_NEAR(MaterialAlpha(filter), 0.3f, 1e-4f);
    EXPECT_NEAR(MaterialAlpha(puff), 0.15f, 1e-4f);
    auto* burst = oven.Owner().FindChild("Burst")->GetComponent<ParticleEmitter>();
    // The emitter is declared with autoPlay and emitting off, so this shows that neither Init nor
    // the frames before it set off the burst.
    EXPECT_FALSE(burst->IsEmitting());

    // Calls the listener by hand in place of an animation clip. The oven hears it because Relay is
    // named in m_SubjectsList.
    oven.Owner().FindChild("Relay")->GetComponent<AnimationEventListener>()->OnEvent();
    EXPECT_TRUE(burst->IsEmitting());
    // Reset has to stop a burst that is already emitting, and must leave the filter at its resting
    // alpha.
    oven.Reset();
    EXPECT_FALSE(burst->IsEmitting());
    EXPECT_NEAR(MaterialAlpha(filter), 0.3f, 1e-4f);
}

// A plain freezer adds 0.25 a tap, both with no step given and with -1, so a negative step counts
// as unset. The improved freezer adds 0.6 even when the markup asks for 0.25.
TEST_F(AppliancePartsTest, TheImprovedAppliancesFillFasterWhateverTheirTemplateSays) {
    struct Case {
        std::string type;
        std::string steps;
        float increment;
    };
    for (const Case& test :
         {Case{"Freezer", "", 0.25f}, Case{"Freezer", R"(m_CompletionRatioIncrementStep="-1")", 0.25f},
          Case{"ImprovedFreezer", R"(m_CompletionRatioIncrementStep="0.25")", 0.6f}, Case{"ImprovedOven", "", 0.6f}}) {
        // Spawned through the base class, with the concrete component named by the markup, so one
        // loop can cover freezers and ovens alike.
        auto& appliance = Spawn<PushButtonApplianceTool>(
            R"(<object name="A"><object name="Button"><BoxCollider size="100,100,1"/><UIButton/></object><)" +
            test.type + R"( m_Mechanic="TAP" m_ActivationButton="Button" )" + test.steps + "/></object>");
        RunFrames();
        appliance.Init(nullptr);
        auto* button = appliance.Owner().FindChild("Button")->GetComponent<UIButton>();
        // Only the press is sent, and the ratio is read before another frame runs: the fill
        // belongs to ButtonDown and does not wait for ButtonUp.
        appliance.OnNotify(*button, ButtonComponent::ButtonState::ButtonDown);
        EXPECT_FLOAT_EQ(appliance.CompletionRatio(), test.increment) << test.type << " " << test.steps;
        Destroy(&appliance.Owner());
        RunFrames();
    }
}

// A tap of an improved appliance fills more than the whole good band; a child who taps on, quickly or slowly, must
// still win, never be thrown into a failure.
TEST_F(AppliancePartsTest, TappingAnImprovedApplianceOnAndOnStaysInTheGoodBandAndWins) {
    for (const std::string type : {"ImprovedFreezer", "ImprovedOven"}) {
        for (const float interval : {0.1f, 0.3f, 0.6f}) {
            auto& appliance = Spawn<PushButtonApplianceTool>(
                R"(<object name="A"><object name="Button"><BoxCollider size="100,100,1"/><UIButton/></object><)" +
                type + R"( m_Mechanic="TAP" m_ActivationButton="Button"/></object>)");
            RunFrames();
            appliance.Init(nullptr);
            NotificationLog& heard = NotificationLog::Hearing(appliance);
            auto* button = appliance.Owner().FindChild("Button")->GetComponent<UIButton>();
            // Starting at zero makes the first pass of the loop tap at once.
            float untilTap = 0.0f;
            float highest = 0.0f;
            const bool won = RunUntil(
                [&] {
                    untilTap -= Time::Delta();
                    // Tapping stops once the appliance is FINISHED, but the loop goes on until
                    // SUCCESS has been heard.
                    if (untilTap <= 0.0f && appliance.CurrentState() != PushButtonApplianceTool::eState::FINISHED) {
                        appliance.OnNotify(*button, ButtonComponent::ButtonState::ButtonDown);
                        appliance.OnNotify(*button, ButtonComponent::ButtonState::ButtonUp);
                        untilTap = interval;
                    }
                    // Sampled after the tap, so the jump made by a press is caught in the same
                    // pass. Two full steps of 0.6 would reach 1.2; staying under 0.74 shows that
                    // further taps do not add their whole step.
                    highest = std::max(highest, appliance.CompletionRatio());
                    return heard.Count(PushButtonApplianceTool::eState::SUCCESS) == 1;
                },
                3.0f);
            EXPECT_TRUE(won) << type << " every " << interval << " s";
            // Checked apart from the win, because the loop ends on SUCCESS alone and would not
            // itself notice a FAIL heard earlier.
            EXPECT_EQ(heard.Count(PushButtonApplianceTool::eState::FAIL), 0) << type << " every " << interval << " s";
            EXPECT_LT(highest, 0.74f) << type << " every " << interval << " s";
            Destroy(&appliance.Owner());
            RunFrames();
        }
    }
}

// The bake step's own oven, as its template makes it: a child tapping steadily, slowly or briskly, climbs into the
// good band and wins; one hammering as fast as she can runs on into the red and burns the cake.
TEST_F(AppliancePartsTest, TheBakeStepsOvenIsWonByASteadyRhythmAndBurntByHammering) {
    using eState = PushButtonApplianceTool::eState;
    struct Case {
        float tapsPerSecond;
        bool wins;
    };
    // The turning point is left open between 3 and 5 taps a second, so retuning the template
    // breaks this test only if it moves a listed rhythm to the other side.
    for (const Case test :
         {Case{1.0f, true}, Case{2.0f, true}, Case{3.0f, true}, Case{5.0f, false}, Case{8.0f, false}}) {
        auto& oven = Spawn<Oven>(R"(<object template="Prefabs/GameScene/ApplianceTool/Oven" name="Oven"/>)");
        RunFrames();
        oven.Init(nullptr);
        NotificationLog& heard = NotificationLog::Hearing(oven);
        auto* button = oven.Owner().FindChild("Button")->GetComponent<UIButton>();
        float untilTap = 0.0f;
        const bool ended = RunUntil(
            [&] {
                untilTap -= Time::Delta();
                if (untilTap <= 0.0f && oven.CurrentState() != eState::FINISHED) {
                    oven.OnNotify(*button, ButtonComponent::ButtonState::ButtonDown);
                    oven.OnNotify(*button, ButtonComponent::ButtonState::ButtonUp);
                    // At 2 taps a second the wait is 0.5 s. It is set afresh instead of being
                    // added to the remainder, so taps fall on whole frames and never come faster
                    // than the stated rate.
                    untilTap = 1.0f / test.tapsPerSecond;
                }
                // Either outcome ends the run, so a wrong result shows up in the counts below and
                // not as a timeout.
                return heard.Count(eState::SUCCESS) + heard.Count(eState::FAIL) > 0;
            },
            12.0f);
        EXPECT_TRUE(ended) << test.tapsPerSecond << " taps a second";
        EXPECT_EQ(heard.Count(eState::SUCCESS), test.wins ? 1 : 0) << test.tapsPerSecond << " taps a second";
        EXPECT_EQ(heard.Count(eState::FAIL), test.wins ? 0 : 1) << test.tapsPerSecond << " taps a second";
        Destroy(&oven.Owner());
        RunFrames();
    }
}

TEST_F(AppliancePartsTest, SmokeThatLeavesTheTopOfTheScreenJoinsTheBottomOfTheColumn) {
    auto& smoke = Spawn<OvenSmoke>(R"(<object name="Smoke"><OvenSmoke m_SmokeCenterAnchor="Anchor" m_Smokes="A, B"/>
        <object name="Anchor" position="0,100,0"/>
        <object name="A"><MeshRenderer quad="10,100"/><OrvikSprite/></object>
        <object name="B"><MeshRenderer quad="10,100"/><OrvikSprite/></object></object>)");
    RunFrames();
    const Transform& a = smoke.Owner().FindChild("A")->GetTransform();
    const Transform& b = smoke.Owner().FindChild("B")->GetTransform();
    // The puffs are stacked in the order m_Smokes lists them, A on top, spaced by their quad
    // height of 100.
    EXPECT_NEAR(a.Position().y - b.Position().y, 100.0f, 1.0f);
    const float screenTop = static_cast<float>(Screen::Height());
    // A leads, so it is the first to leave the screen, and dropping below B is the sign that it
    // has wrapped. The time limit grows with the screen: for a height of 1000 it is 1200 / 150 + 1
    // = 9 s.
    EXPECT_TRUE(RunUntil([&] { return a.Position().y < b.Position().y; }, (screenTop + 200.0f) / 150.0f + 1.0f));
    // The gap must still be one quad height after the wrap, or the column would show a hole or an
    // overlap.
    EXPECT_NEAR(b.Position().y - a.Position().y, 100.0f, 5.0f);
}

TEST_F(AppliancePartsTest, TheDialRoundsAndWrapsItsAngles) {
    struct Case {
        float angle;
        float standard;
    };
    for (const Case& test : {Case{90, -270}, Case{-360, 0}, Case{359.4f, -1}, Case{-2.5f, -2}, Case{-90, -90}}) {
        EXPECT_EQ(BakingConventionnalTimerHandle::GetStandardAngle(test.angle), test.standard) << test.angle;
    }
}

TEST_F(AppliancePartsTest, TheDialAsksForSixDegreesAMinuteAndSaysWhetherItWasLeftThere) {
    auto& handle = Spawn<BakingConventionnalTimerHandle>(R"(<object name="Dial">
        <BakingConventionnalTimerHandle m_TimerHandleAsset="Hand"/><object name="Hand"><OrvikSprite/></object></object>)");
    // Clockwise turns are negative: 15 minutes is 15 * -6 = -90. A full 60 minutes comes to -360,
    // which wraps to 0.
    for (const auto& [minutes, angle] : {std::pair{15.0f, -90.0f}, {30.0f, -180.0f}, {45.0f, -270.0f}, {60.0f, 0.0f}}) {
        handle.Init(minutes);
        EXPECT_EQ(handle.BakeAngle(), angle) << minutes;
    }
    handle.Init(15);
    NotificationLog& heard = NotificationLog::Hearing(handle);
    // End brings the hand to the asked angle with no finger on the dial.
    handle.End();
    EXPECT_TRUE(RunUntil([&] { return handle.HandleAngle() == -90.0f; }, 3.0f));
    // Turning on past the asked time holds the hand there.
    RunSeconds(0.5f);
    EXPECT_EQ(handle.HandleAngle(), -90.0f);
    // Letting go compares the hand with the asked angle: at -90 it reports TIMER_SET.
    handle.OnTouchEnded({});
    EXPECT_EQ(heard.Count(Dial::TIMER_SET), 1);
    // Turning the hand's transform directly puts it one degree off, which is already enough to
    // report TIMER_RELEASED instead.
    handle.Owner().FindChild("Hand")->GetTransform().SetLocalEulerAngles({0, 0, -89});
    handle.OnTouchEnded({});
    EXPECT_EQ(heard.Count(Dial::TIMER_RELEASED), 1);
}

TEST_F(AppliancePartsTest, TheDialTurnsToTheFingerThatTakesHoldOfItAndThenFollowsIt) {
    // The finger reaches the dial through the touch manager, so the camera is registered before
    // any touch is made.
    TouchManager::Instance().AddCamera(*CameraManager::Instance().MainCamera());
    // With "." as the handle asset the dial's own object is the hand, and the circle collider of
    // radius 150 takes in both touch points, which lie 100 from the centre.
    auto& handle = Spawn<BakingConventionnalTimerHandle>(R"(<object name="Dial"><OrvikSprite/>
        <CircleCollider radius="150"/><BakingConventionnalTimerHandle m_TimerHandleAsset="."/></object>)");
    handle.Init(30);
    NotificationLog& heard = NotificationLog::Hearing(handle);
    RunFrames(2);
    Finger finger(*this);
    // Taken by its face at 15, away from where it points, then turned on to 30.
    finger.Down(AtWorld(100, 0));
    // A point to the right of the centre is a quarter turn, -90. The hand is given time to get
    // there, as it need not jump to the finger at once.
    EXPECT_TRUE(RunUntil([&] { return handle.HandleAngle() == -90.0f; }, 1.0f));
    finger.MoveTo(AtWorld(0, -100), 0.4f);
    EXPECT_TRUE(RunUntil([&] { return handle.HandleAngle() == -180.0f; }, 1.0f));
    finger.Up();
    // The finger lifts at -180, which is what Init(30) asked for, so the release counts as set.
    EXPECT_EQ(heard.Count(Dial::TIMER_SET), 1);
}

// The log listens to the close-up while the events are raised on the dial, so a count of 1 means
// the event was passed on, and not twice.
TEST_F(AppliancePartsTest, TheCloseUpPassesOnEveryDialEvent) {
    auto& closeUp = Spawn<OvenConventionnalCloseUp>(R"(<object name="CloseUp">
        <OvenConventionnalCloseUp m_TimerHandle="Dial"/>
        <object name="Dial"><BakingConventionnalTimerHandle m_TimerHandleAsset="Hand"/><object name="Hand"><OrvikSprite/></object></object></object>)");
    closeUp.Init(15);
    NotificationLog& heard = NotificationLog::Hearing(closeUp);
    auto* dial = closeUp.Owner().FindChild("Dial")->GetComponent<BakingConventionnalTimerHandle>();
    for (const Dial event : {Dial::TIMER_TOUCHED, Dial::TIMER_RELEASED, Dial::TIMER_SET}) {
        dial->NotifyObservers(event);
        EXPECT_EQ(heard.Count(event), 1);
    }
}

TEST_F(AppliancePartsTest, TheTimerOvenCoolsForASecondSaysSoOnceAndStaysCold) {
    auto& oven = Spawn<OvenConventionnal>(R"(<object name="Oven">
        <OvenConventionnal m_SpriteAffectedByRatio="Heat" m_BakingConventionnalTimerVisual="Timer"/>
        <object name="Heat"><OrvikSprite/></object>
        <object name="Timer"><BakingConventionnalTimerVisual m_TimerHandle="Hand"/><object name="Hand"><OrvikSprite/></object>
        </object></object>)");
    const auto* heat = oven.Owner().FindChild("Heat")->GetComponent<OrvikSprite>();
    EXPECT_EQ(heat->Alpha(), 0.0f);
    oven.Init(15);
    oven.UpdateRatio(0.5f);
    EXPECT_FLOAT_EQ(heat->Alpha(), 0.5f);
    NotificationLog& heard = NotificationLog::Hearing(oven);
    oven.End();
    RunSeconds(0.5f);
    // Halfway through the second the alpha is near 0.5. A linear fade from the 0.5 last given to
    // UpdateRatio would be near 0.25 by now, so the cooling does not start from that ratio.
    EXPECT_NEAR(heat->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(heard.Count(OvenConventionnal::eOvenConventionnalEvent::COOLDOWN_ENDED), 0);
    // This brings the total to 1.1 s, just past the end of the cooling. The further second after
    // it would reveal an event that repeats.
    RunSeconds(0.6f);
    RunSeconds(1.0f);
    EXPECT_EQ(heard.Count(OvenConventionnal::eOvenConventionnalEvent::COOLDOWN_ENDED), 1);
    // The step goes on passing the finished bake's ratio; a cooled oven stays cold.
    oven.UpdateRatio(1.0f);
    // Accepts a value slightly under zero as cold, not only an exact 0.
    EXPECT_LE(heat->Alpha(), 0.0f);
}

// Kept angles lie above 0 and up to 360, unlike the dial's, which run from 0 downwards. -90
// becomes 270 and 400 becomes 40, while 0 is kept as a full turn of 360.
TEST_F(AppliancePartsTest, TheHintArrowTakesItsAngleIntoOneTurn) {
    auto& hint = Spawn<HintArrowPointing>(R"(<object name="Hint"><HintArrowPointing m_PointingArrow="Arrow"/>
        <object name="Arrow"/></object>)");
    for (const auto& [given, kept] : {std::pair{-90.0f, 270.0f}, {0.0f, 360.0f}, {400.0f, 40.0f}, {180.0f, 180.0f}}) {
        hint.SetMaxAngle(given);
        EXPECT_EQ(hint.MaxAngle(), kept) << given;
    }
}

} // namespace
