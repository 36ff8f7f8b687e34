/*
 * Stirs a batter with a simulated finger, first with the mixing tool and its controller alone,
 * then inside a running recipe. In the first half SpawnKitchen builds bowl, tool and anchors,
 * brings the tool into the mixture and empties the event log, so that a test sees just what
 * happens after the arrival. The tests then turn the finger in circles and compare the mixed
 * ratio, the grip's position and the order of events. In the second half a recipe of two mixing
 * steps runs in a flow, and the tests follow the change from whisk to mixer and the ways of
 * quitting.
 */
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "cooking/bowls/mixtures/volume.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "engine/animation/clip_player.h"
#include "engine/math/math.h"
#include "input_ui/touch_test.h"
#include "steps_preparation/mixing/mixing_scene_setup.h"
#include "steps_preparation/mixing/mixing_tool.h"
#include "steps_preparation/mixing/mixing_tool_controller.h"

namespace {

using eMixingEvent = MixingToolController::eMixingEvent;

// Describes a volume of the given width and 80 high. The Full anchor keeps the default transform,
// while Empty sits 40 lower with a scale of zero in x and y and doubles as m_EmptyTransfer.
std::string VolumeXml(const std::string& name, float width) {
    return R"(<object name=")" + name +
           R"("><VolumeMixingBowl m_Volume="Visual" m_Full="Full" m_Empty="Empty" m_EmptyTransfer="Empty"/>
      <object name="Visual"><MeshRenderer quad=")" +
           std::to_string(width) + R"(,80"/></object>
      <object name="Full"/><object name="Empty" position="0,-40,0" scale="0,0,1"/></object>)";
}

/// Only the events, in the order the controller passed them on.
class EventLog : public Observer {
public:
    void OnNotify(ISubject& sender, const Boxed& args) override {
        if (const auto* event = args.TryAs<eMixingEvent>()) {
            m_Heard.push_back(*event);
        }
    }
    // Hands over the events and leaves the log empty, so a later Count covers just what came
    // after.
    std::vector<eMixingEvent> Take() { return std::exchange(m_Heard, {}); }
    [[nodiscard]] long Count(eMixingEvent event) const { return std::ranges::count(m_Heard, event); }

    std::vector<eMixingEvent> m_Heard;
};

class MixingTest : public TouchTest {
protected:
    MixingTest() { TypeRegistry::Current().Add<EventLog>(); }

    // bowlSettings becomes attributes of the controller, and tool names the element of the tool
    // component, so one layout serves both the hand tool and the mixer.
    void SpawnKitchen(const std::string& bowlSettings, const std::string& tool = "MixingTool") {
        m_Controller = &Spawn<MixingToolController>(R"(<object name="MixingBowl">
            <Bowl m_AddIngredientAnchor="Anchor"/><BowlContentController m_BowlContents="Mixture/:ScalableMixture"/>
            <MixingToolController m_ExplosionAnimation="Boom/:ClipPlayer" )" +
                                                    bowlSettings + R"(/>
            <object name="Anchor" position="0,150,-5"/>
            <object name="Mixture"><ScalableMixture m_LiquidVolume="Liquid" m_PowderVolume="Powder"
                m_MixedPowderVolume="Batter"/>)" + VolumeXml("Liquid", 300) +
                                                    VolumeXml("Powder", 200) + VolumeXml("Batter", 260) + R"(</object>
            <object name="Boom" active="false"><ClipPlayer><clip name="explosion"><track field="scale" keys="0: 1; 0.3: 2"/></clip></ClipPlayer></object>
          </object>)");
        m_Tool =
            &Spawn<MixingTool>(R"(<object name="Whisk" position="-300,-200,0"><)" + tool +
                               R"( m_TouchableObject="Grip/:BakingTouchableObject" m_ToolSprite="Grip/Look/:OrvikSprite"
                m_FadingStartAnchor="Grip/FadeStart" m_SubjectsList="Grip/:BakingTouchableObject" m_Tilt="true"
                m_HintAnimation="Grip/Hint"/>
              <object name="Grip"><BoxCollider size="120,120,1"/><BakingTouchableObject/>
                <object name="Look"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Appliances" m_CurrentSprite="Whisk"/></object>
                <object name="FadeStart" position="0,60,0"/>
                <object name="Hint" position="0,0,-2"><CircularHintAnimation m_HintPlane="Arrows"/>
                  <object name="Arrows" active="false"/></object></object></object>)");
        m_Setup = &Spawn<MixingSceneSetup>(R"(<object name="Setup"><MixingSceneSetup m_BowlAnchor="Bowl"
              m_MixToolStartAnchor="Start" m_MixToolFadeAnchor="Fade"/><object name="Bowl"/>
              <object name="Start" position="-300,-200,0"/><object name="Fade"/></object>)");
        RunFrames();
        ScalableMixture& mixture = *m_Controller->GetScalableMixture();
        mixture.LiquidVolume()->SetRatio(1);
        mixture.PowderVolume()->SetRatio(1);
        mixture.MixedPowderVolume()->SetRatio(0.5f);
        m_Log = &SpawnWith<EventLog>();
        // The log has to be listening before MoveToolToBowl, since the wait below depends on
        // hearing MixingToolReady.
        m_Controller->RegisterObserver(Ref<IObserver>(m_Log));
        m_Controller->Init(m_Tool);
        m_Controller->MoveToolToBowl(m_Setup);
        ASSERT_TRUE(RunUntil([&] { return m_Log->Count(eMixingEvent::MixingToolReady) > 0; }, 5));
        m_Log->Take();
    }

    // The grip is a child of the tool, so its local angle shows the leaning apart from the tool's
    // own tilt.
    [[nodiscard]] Transform& Grip() const { return m_Tool->TouchableObject()->GetTransform(); }

    /// Counter-clockwise around the mixture, starting on its right.
    void Stir(float turns, float seconds, bool lifts = true) {
        // The touch lands wherever an earlier stir left the grip. The short move to (80, 0) then
        // brings the finger onto its circle, well within the reach of 150. With lifts set to false
        // the finger stays down, and the caller has to lift it.
        m_Finger.Down(At(Grip().Owner()));
        m_Finger.MoveTo(AtWorld(80, 0), 0.1f);
        m_Finger.MoveAround(AtWorld(0, 0), turns, seconds);
        if (lifts) {
            m_Finger.Up();
        }
    }

    MixingToolController* m_Controller = nullptr;
    MixingTool* m_Tool = nullptr;
    MixingSceneSetup* m_Setup = nullptr;
    EventLog* m_Log = nullptr;
};

TEST_F(MixingTest, TheToolTravelsIntoTheMixtureTurnedAndReadyToStir) {
    SpawnKitchen("");
    RunSeconds(1);
    EXPECT_TRUE(m_Tool->IsInsideBowl());
    EXPECT_TRUE(m_Tool->TouchableObject()->IsActive());
    EXPECT_EQ(&m_Tool->Owner().Parent()->GetTransform(),
              &m_Controller->GetScalableMixture()->LiquidVolume()->GetTransform());
    EXPECT_NEAR(Math::DeltaAngle(m_Tool->GetTransform().Angle(), -15.0f), 0.0f, 0.5f);
    // This is half the liquid volume's width of 300.
    EXPECT_FLOAT_EQ(m_Tool->MaxMixingDistance(), 150.0f);
}

TEST_F(MixingTest, TenTurnsFinishTheBatterAndLiftingTheFingerMovesOn) {
    SpawnKitchen("");
    Stir(5, 2.5f);
    EXPECT_NEAR(m_Tool->MixedRatio(), 0.5f, 0.02f);
    std::vector<eMixingEvent> heard = m_Log->Take();
    const std::vector stopped{eMixingEvent::MixingStopped, eMixingEvent::MixingEnd, eMixingEvent::MixingEnd};
    // Stopping short of the goal ends with MixingStopped and two MixingEnd events. The size is
    // asserted first because heard.end() - 3 needs at least three elements.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector(heard.end() - 3, heard.end()), stopped);
    EXPECT_EQ(heard.front(), eMixingEvent::MixingBegan);

    Stir(5.5f, 2.5f);
    // 5 + 5.5 makes 10.5 turns, and past the tenth the ratio is held at exactly 1.
    EXPECT_EQ(m_Tool->MixedRatio(), 1.0f);
    heard = m_Log->Take();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(std::vector(heard.end() - 2, heard.end()),
              (std::vector{eMixingEvent::MixingToolReadyToExit, eMixingEvent::MixingEnd}));
    EXPECT_GT(std::ranges::count(heard, eMixingEvent::MixingFinished), 0);
    EXPECT_FALSE(m_Tool->TouchableObject()->IsActive());
    EXPECT_TRUE(m_Controller->GetScalableMixture()->PowderVolume()->IsMixedVolume());
}

TEST_F(MixingTest, StirringFarTooLongExplodesOnceAndTheChildStartsAgain) {
    SpawnKitchen(R"(m_ExplosionOnFail="true")");
    const ScalableMixture& mixture = *m_Controller->GetScalableMixture();
    // Seventeen turns go past the ten that complete the batter and on past the threshold for
    // failing. The finger must stay down throughout, because a lift between the two would complete
    // the mixing instead.
    Stir(17, 6, false);
    EXPECT_EQ(m_Log->Count(eMixingEvent::MixingExplosion), 1);
    EXPECT_TRUE(m_Controller->Exploding());
    EXPECT_NE(m_Controller->GetBowl()->GetTransform().Position().x, 0.0f);
    m_Finger.Up();
    // The lift comes while the explosion is under way and must not be taken for a normal end of
    // stirring.
    EXPECT_EQ(m_Log->Count(eMixingEvent::MixingEnd), 0);

    // The first MixingToolReady was cleared from the log in SpawnKitchen, so hearing it now means
    // that the tool has come back for a fresh start.
    ASSERT_TRUE(RunUntil([&] { return m_Log->Count(eMixingEvent::MixingToolReady) > 0; }, 5));
    EXPECT_EQ(m_Log->Count(eMixingEvent::Reset), 1);
    EXPECT_FALSE(m_Controller->Exploding());
    EXPECT_TRUE(TakeError("Previous step is null"));
    EXPECT_EQ(m_Tool->TotalAngle(), 0.0f);
    EXPECT_EQ(mixture.PowderMixingRatio(), 0.0f);
    EXPECT_EQ(mixture.PowderVolume()->VolumeTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(m_Tool->TouchableObject()->IsActive());
}

TEST_F(MixingTest, LiftingBetweenCompletionAndTheThresholdCompletesWithAShake) {
    SpawnKitchen(R"(m_ExplosionOnFail="true")");
    // Twelve turns lie between the ten that complete the batter and the seventeen that explode in
    // the test above, so lifting here counts as done.
    Stir(12, 4);
    EXPECT_EQ(m_Log->Count(eMixingEvent::MixingExplosion), 0);
    EXPECT_EQ(m_Log->Count(eMixingEvent::MixingToolReadyToExit), 1);
    EXPECT_LE(std::abs(m_Controller->GetBowl()->GetTransform().Position().x), 20.0f);
}

TEST_F(MixingTest, TheGripStaysInsideTheMixtureAndLeansTowardsTheRim) {
    SpawnKitchen("");
    m_Finger.Down(AtWorld(0, 0));
    // The finger goes far beyond the mixture, but the grip stops at the maximum mixing distance of
    // 150.
    m_Finger.MoveTo(AtWorld(400, 0), 0.3f);
    EXPECT_NEAR(Grip().Position().x, 150.0f, 1.0f);
    EXPECT_NEAR(Grip().Position().y, 0.0f, 1.0f);
    // At the rim the grip leans by 20 degrees, and the sign follows the side it is on.
    EXPECT_NEAR(Math::DeltaAngle(0, Grip().LocalAngle()), 20.0f, 0.5f);
    m_Finger.MoveTo(AtWorld(-400, 10), 0.3f);
    EXPECT_NEAR(Grip().Position().x, -150.0f, 1.0f);
    EXPECT_NEAR(Math::DeltaAngle(0, Grip().LocalAngle()), -20.0f, 0.5f);
    m_Finger.Up();
}

TEST_F(MixingTest, TheStirringArrowsCircleTheMiddleOfTheMixtureWhereverTheToolIsLetGo) {
    SpawnKitchen("");
    const Transform& hint = m_Tool->Owner().FindChild("Grip")->FindChild("Hint")->GetTransform();
    const Vector3 middle = m_Tool->Owner().Parent()->GetTransform().Position();
    Stir(1.0f, 1.0f);
    // These two checks give the ones below their meaning: the hint is a child of the grip, so it
    // would be off the middle and turned as well if nothing corrected it.
    ASSERT_GT(glm::distance(Vector2(Grip().Position()), Vector2(middle)), 50.0f);
    ASSERT_NE(Grip().LocalAngle(), 0.0f);
    EXPECT_NEAR(hint.Position().x, middle.x, 0.5f);
    EXPECT_NEAR(hint.Position().y, middle.y, 0.5f);
    EXPECT_NEAR(Math::DeltaAngle(0.0f, hint.Angle()), 0.0f, 0.5f);
}

TEST_F(MixingTest, TheMixerCountsHalfAgainAndNeverLeans) {
    SpawnKitchen("", "AutomaticMixingTool");
    EXPECT_NEAR(Math::DeltaAngle(m_Tool->GetTransform().Angle(), 0.0f), 0.0f, 0.5f);
    Stir(2, 1);
    // Two turns are 720 degrees, and the mixer's factor of 1.5 makes them 1080.
    EXPECT_NEAR(m_Tool->TotalAngle(), 2 * 360 * 1.5f, 30.0f);
    // The angle stays at zero although SpawnKitchen sets m_Tilt to true for this tool as well.
    EXPECT_EQ(Grip().LocalAngle(), 0.0f);
}

TEST_F(MixingTest, AStepChangeTakesTheToolOutOfTheBowl) {
    SpawnKitchen("");
    m_Tool->OnStepChange();
    // Leaving takes time: the tool is not ready to exit right after the call, but it is once
    // MixingToolRemoved has been heard, and by then it has no parent.
    EXPECT_FALSE(m_Tool->IsReadyToExit());
    ASSERT_TRUE(RunUntil([&] { return m_Log->Count(eMixingEvent::MixingToolRemoved) > 0; }, 5));
    EXPECT_TRUE(m_Tool->IsReadyToExit());
    EXPECT_EQ(m_Tool->Owner().Parent(), nullptr);
}

} // namespace

#include "cooking/bowls/contents/bowl_content_controller.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/mixing/mixing_step_view.h"
#include "support/flow_steps.h"

namespace {

constexpr const char* MIXING_FLOW = R"(<flow>
  <action key="GO_TO_MIXING_RECIPE_STEP" view="MIXING_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/><view key="MIXING_RECIPE_STEP" name="MixingRecipeStep"/>
</flow>)";

// Both prompts go into both mixing steps, so the current one has to be picked by the tool in use.
constexpr const char* PROMPTS =
    R"(<VoiceOvers><PromptVoiceOver key="HAND_MIXING"><VoiceOver path="Recipe_Mixing_HandMixing"/></PromptVoiceOver>)"
    R"(<PromptVoiceOver key="AUTO_MIXING"><VoiceOver path="Recipe_Mixing_AutoMixing"/></PromptVoiceOver></VoiceOvers>)";

/// The cake up to its batter: a bowl that is stirred twice, with a whisk and then with the mixer.
constexpr const char* MIXING_RECIPE = R"(<recipe>
  <Components><Component name="MixingBowl" prefabName="MixingBowl" type="BOWL"/></Components>
  <steps>
    <Mixing><components><component name="MixingBowl"/></components><Appliances><Appliance name="Whisk"/></Appliances>{0}</Mixing>
    <Mixing><components><component name="MixingBowl"/></components><Appliances><Appliance name="Mixer"/></Appliances>{0}</Mixing>
  </steps>
</recipe>)";

class MixingStepTest : public TouchTest {
protected:
    // Tests start with the first mixing step open and its tool possibly still on the way. The
    // files are provided before Launch and StartMinigame, which depend on them.
    MixingStepTest() {
        Provide("XML/TestFlow.xml", MIXING_FLOW);
        Provide("XML/Recipes/Cake.xml", fmt::format(MIXING_RECIPE, PROMPTS));
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    static MixingStepView* View() { return dynamic_cast<MixingStepView*>(FlowManager::Instance().CurrentView()); }

    /// Waits for the tool to stand in the batter, ready.
    MixingTool& ReadyTool() {
        EXPECT_TRUE(RunUntil([] {
            // The view and the tool can both be null while steps change or the tool is on its way,
            // so the condition looks them up again each time it is tested.
            const MixingTool* tool = View() != nullptr ? View()->GetMixingTool() : nullptr;
            return tool != nullptr && tool->IsInsideBowl() && tool->TouchableObject()->IsActive();
        }));
        return *View()->GetMixingTool();
    }

    void Stir(MixingTool& tool, float turns, float seconds) {
        // The recipe's own scene decides where the bowl stands, so the centre is taken from the
        // tool's parent and not assumed to be the origin.
        const Vector3 centre = tool.Owner().Parent()->GetTransform().Position();
        m_Finger.Down(At(tool.TouchableObject()->Owner()));
        m_Finger.MoveTo(AtWorld(centre.x + 100, centre.y), 0.1f);
        m_Finger.MoveAround(AtWorld(centre.x, centre.y), turns, seconds);
        m_Finger.Up();
    }
};

TEST_F(MixingStepTest, TenTurnsOfTheWhiskMoveTheRecipeOnToTheMixer) {
    ASSERT_NE(View(), nullptr);
    Bowl& bowl = *RecipeManager::Instance().GetRecipeItem<Bowl>("MixingBowl", BakingEnums::eComponentTypes::BOWL);
    // The recipe begins with mixing, so the test adds the milk itself, both to the recipe's totals
    // and to the bowl.
    RecipeManager::Instance().AddIngredientToRecipe("Milk", 1, BakingEnums::eIngredientUnit::CUP);
    bowl.AddIngredient("Milk", 1);
    MixingTool& whisk = ReadyTool();
    EXPECT_EQ(dynamic_cast<AutomaticMixingTool*>(&whisk), nullptr);
    EXPECT_EQ(View()->GetStep()->CurrentPromptKey(), MixingStepView::HAND_MIXER);

    // This is half a turn beyond the ten needed, and the lift at the end of Stir lets the recipe
    // move on.
    Stir(whisk, 10.5f, 5);
    Settle();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetStep()->StepIndex(), 1);
    MixingTool& mixer = ReadyTool();
    EXPECT_NE(dynamic_cast<AutomaticMixingTool*>(&mixer), nullptr);
    EXPECT_EQ(View()->GetStep()->CurrentPromptKey(), MixingStepView::AUTO_MIXER);
}

TEST_F(MixingStepTest, QuittingBeforeTheToolHasArrivedClosesTheStep) {
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetMixingToolController()->GetMixingTool(), nullptr);
    RecipeManager::Instance().ExitRecipe(true);
    Settle();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(FlowManager::Instance().CurrentView()->Owner().Name(), "Home");
}

TEST_F(MixingStepTest, QuittingWhileTheToolStandsInTheBatterTakesItOutFirst) {
    const Ref<MixingTool> whisk = &ReadyTool();
    RecipeManager::Instance().ExitRecipe(true);
    Settle();
    EXPECT_EQ(View(), nullptr);
    // The reference turns empty when the tool is destroyed, so this shows that quitting leaves no
    // whisk behind.
    EXPECT_FALSE(whisk);
}

} // namespace
