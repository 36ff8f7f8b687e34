/*
 * Drives the dipping step from start to finish with a simulated finger, on a small flow, scene,
 * tool and recipe written here as XML. The fixture hands these texts to the engine as files,
 * launches the flow, loads the recipe and waits until the step is playing. Each test then reads
 * the tool and its controller through the view. Two of them drag the skewer, one into the bowl and
 * one away from it, and compare where it ends with where it was picked up.
 */
#include "cooking/bowls/bowl.h"
#include "engine/physics/colliders_3d.h"
#include "flow/navigation/flow_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/dipping/dipping_controller.h"
#include "steps_finishing/dipping/dipping_step_view.h"
#include "steps_finishing/dipping/dipping_tool.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/flow_steps.h"

namespace {

using State = DippingController::eDippingState;

// The view names are also scene names: Home and DippingRecipeStep must match the files that the
// fixture provides under Scenes.
constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_DIPPING_RECIPE_STEP" view="DIPPING_RECIPE_STEP" reload="true"/>
  <view key="HOME" name="Home"/>
  <view key="DIPPING_RECIPE_STEP" name="DippingRecipeStep"/>
</flow>)";

constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/RecipeStepScene" name="DippingRecipeStep">
    <DippingStepView replaces="RecipeStepView"/>
    <override path="SceneSetup">
      <DippingSceneSetup replaces="SceneSetup" m_BowlAnchor="BowlAnchor" m_ApplianceAnchor="ToolAnchor"/>
      <object name="BowlAnchor" position="150,-60,0"/>
      <object name="ToolAnchor" position="-300,0,0"/>
    </override>
  </object>
</scene>)";

/// A skewer whose coating shows once it has been in the bowl; the whole skewer is what the finger takes.
constexpr const char* SKEWER = R"(<object name="Skewer">
  <DippingTool m_ItemID="Skewer" m_Chunk="Chunk"/>
  <BoxCollider size="120,240,1"/>
  <BakingTouchableObject/>
  <DippingController m_DippingAngle="0,0,-20"/>
  <object name="Stick"><MeshRenderer quad="12,240" gradient="#e7ab6b #a8672f"/></object>
  <object name="Chunk" position="0,80,-0.1" active="false"><OrvikSprite m_AtlasData="SpriteAtlases/Kitchen/Cakes" m_CurrentSprite="Crumb"/></object>
</object>)";

// The step refers to the bowl by the name declared in Components, and to the tool by the name of
// its prefab file, Skewer. With useApplianceForDipping set, the object that the view dips is that
// appliance, which is what Skewer() relies on.
constexpr const char* RECIPE = R"(<recipe>
  <Components><Component name="MixingBowl" prefabName="MixingBowl" type="BOWL"/></Components>
  <steps>
    <Dipping useApplianceForDipping="True">
      <components><component name="MixingBowl"/></components>
      <Appliances><Appliance name="Skewer"/></Appliances>
    </Dipping>
  </steps>
</recipe>)";

class DippingTest : public EngineTest {
protected:
    // The files must be provided before the flow is launched, and the flow must stand at home
    // before the recipe opens its step. A constructor cannot use the ASSERT macros, so a view of
    // the wrong type leaves m_View null here and each test asserts it first.
    DippingTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/DippingRecipeStep.xml", SCENE);
        Provide("Prefabs/GameScene/ApplianceTool/Skewer.xml", SKEWER);
        Provide("XML/Recipes/TestDipping.xml", RECIPE);
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        RecipeManager::Instance().LoadRecipe("TestDipping");
        Settle();
        m_View = dynamic_cast<DippingStepView*>(FlowManager::Instance().CurrentView());
        EXPECT_TRUE(RunUntil([this] { return m_View && m_View->StepState() == RecipeStepView::eStepState::PLAYING; }));
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this, 2); }

    // Needs a view and a dippable object that is a DippingTool, as the cast is dereferenced
    // unchecked.
    [[nodiscard]] DippingTool& Skewer() const { return *dynamic_cast<DippingTool*>(m_View->DippableObject()); }
    [[nodiscard]] DippingController& Controller() const { return *m_View->Controller(); }

    Ref<DippingStepView> m_View;
    Finger m_Finger{*this};
};

TEST_F(DippingTest, ADipCoatsTheToolAndTheStepFinishesOnceItIsBackWhereItWasPickedUp) {
    ASSERT_TRUE(m_View);
    ASSERT_NE(m_View->DippableObject(), nullptr);
    EXPECT_FALSE(Skewer().IsDipped());
    EXPECT_EQ(Controller().CurrentState(), State::IDLE);
    const Vector3 pickup = Skewer().GetTransform().Position();

    // Over the bowl the skewer is taken from the finger, and the rest of the drag changes nothing.
    const Bounds zone = m_View->DippingBowl()->m_DraggingZone->WorldBounds();
    m_Finger.Down(At(Skewer().Owner()));
    m_Finger.MoveTo(AtWorld(zone.center.x, zone.center.y), 0.4f);
    EXPECT_NE(Controller().CurrentState(), State::DRAGGED);
    // The finger is still down and ends far from the bowl. A tool that still followed it would be
    // let go outside, and would come back uncoated as in the next test.
    m_Finger.MoveTo(AtWorld(-500, 300), 0.2f);
    m_Finger.Up();
    EXPECT_TRUE(RunUntil([this] { return Skewer().IsDipped(); }, 5.0f));
    // Being coated does not end the step; it plays on until the tool has travelled back.
    EXPECT_EQ(m_View->StepState(), RecipeStepView::eStepState::PLAYING);

    EXPECT_TRUE(RunUntil([this] { return m_View->StepState() != RecipeStepView::eStepState::PLAYING; }, 5.0f));
    EXPECT_NEAR(glm::distance(Skewer().GetTransform().Position(), pickup), 0.0f, 0.01f);
    EXPECT_EQ(Controller().CurrentState(), State::NONE);
}

TEST_F(DippingTest, AReleaseOutsideTheBowlSendsTheToolBackUncoated) {
    ASSERT_TRUE(m_View);
    const Vector3 pickup = Skewer().GetTransform().Position();
    const Vector3 angles = Skewer().GetTransform().EulerAngles();
    // The tool's anchor is at x -300 and the bowl's at x 150, so going straight up never nears the
    // bowl.
    m_Finger.Drag(At(Skewer().Owner()), AtWorld(-300, 300), 0.3f);
    EXPECT_TRUE(RunUntil([this] { return Controller().CurrentState() == State::IDLE; }, 3.0f));
    EXPECT_NEAR(glm::distance(Skewer().GetTransform().Position(), pickup), 0.0f, 0.01f);
    // The controller has a dipping angle of -20 about z, so a tool left tilted by it would be 20
    // away, far over the tolerance.
    EXPECT_NEAR(glm::distance(Skewer().GetTransform().EulerAngles(), angles), 0.0f, 0.01f);
    EXPECT_FALSE(Skewer().IsDipped());
    EXPECT_TRUE(Controller().IsActive());
    EXPECT_EQ(m_View->StepState(), RecipeStepView::eStepState::PLAYING);
}

TEST_F(DippingTest, AMoveLastsInProportionToItsLength) {
    ASSERT_TRUE(m_View);
    // 600 units in 0.6 seconds is a speed of 1000 units a second.
    EXPECT_FLOAT_EQ(Controller().MoveDuration(600.0f), 0.6f);
}

} // namespace
