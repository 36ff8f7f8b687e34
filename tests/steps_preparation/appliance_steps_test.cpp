#include "cooking/appliances/push_button_appliance_tool.h"
#include "engine/physics/colliders_3d.h"
#include "flow/feedback/baking_flash.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/bake_step_view.h"
#include "steps_preparation/appliances/oven.h"
#include "support/engine_test.h"

namespace {

using ApplianceState = PushButtonApplianceTool::eState;
using ButtonState = ButtonComponent::ButtonState;

constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_BAKE_RECIPE_STEP" view="BAKE_RECIPE_STEP" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="BAKE_RECIPE_STEP" name="BakeRecipeStep"/>
</flow>)";

/// The shipped step scenes and appliances, over a test flow whose home is an empty view.
class ApplianceStepsTest : public EngineTest {
protected:
    ApplianceStepsTest() {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
    }

    void Settle() {
        EXPECT_TRUE(RunUntil([] { return !FlowManager::Instance().IsBusy(); }));
        RunFrames(3);
    }

    /// A cake recipe of that one step, with a plain item that the step may name.
    void Start(const std::string& step, const std::string& itemXml) {
        Provide("Prefabs/GameScene/Dessert/Tin.xml", itemXml);
        Provide("XML/Recipes/Cake.xml", "<recipe><Components><Component name='Tin' prefabName='Tin' type='DESSERT'/>"
                                        "</Components><steps>" +
                                            step + "</steps></recipe>");
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::CAKE);
        Settle();
    }

    static std::string TinOfWidth(int width) {
        return "<object name='Tin'><RecipeItem/><object name='DraggingZone'><BoxCollider size='" +
               std::to_string(width) + ",100,1'/></object></object>";
    }

    template <class T>
    static T* CurrentView() {
        return dynamic_cast<T*>(FlowManager::Instance().CurrentView());
    }

    static void Tap(PushButtonApplianceTool& appliance) {
        auto* button = appliance.Owner().FindChild("Button")->GetComponent<UIButton>();
        appliance.OnNotify(*button, ButtonState::ButtonDown);
        appliance.OnNotify(*button, ButtonState::ButtonUp);
    }

    /// Taps whenever the oven has cooled below its good band, until it has won.
    bool KeepInTheBand(PushButtonApplianceTool& oven) {
        return RunUntil(
            [&] {
                if (oven.CurrentState() == ApplianceState::NORMAL && oven.CompletionRatio() < 0.45f) {
                    Tap(oven);
                }
                return oven.CurrentState() == ApplianceState::FINISHED;
            },
            6.0f);
    }
};

constexpr const char* BAKE = R"(<Bake><components><component name="Tin" tag="TargetItem"/></components>
  <Appliances applianceType="Oven"><Appliance name="Oven"/></Appliances></Bake>)";

TEST_F(ApplianceStepsTest, ABurntTryFlashesAndStartsAgainAndAWinEndsTheRecipe) {
    Start(BAKE, TinOfWidth(100));
    auto* view = CurrentView<BakeStepView>();
    ASSERT_NE(view, nullptr);
    Oven* oven = view->SelectedOven();
    ASSERT_NE(oven, nullptr);
    ASSERT_NE(view->Dessert(), nullptr);
    EXPECT_EQ(view->Dessert()->Owner().Parent(), &oven->DessertAnchor()->Owner());

    for (int tap = 0; tap < 4; ++tap) {
        Tap(*oven);
    }
    ASSERT_TRUE(RunUntil([&] { return oven->CurrentState() == ApplianceState::WAITING_FOR_RESET; }, 3.0f));
    // A second after the failure the flash comes in, and the oven is reset behind it.
    EXPECT_TRUE(RunUntil([&] { return oven->CurrentState() == ApplianceState::NORMAL; }, 3.0f));
    EXPECT_FLOAT_EQ(oven->CompletionRatio(), 0.0f);

    ASSERT_TRUE(KeepInTheBand(*oven));
    EXPECT_TRUE(RunUntil([] { return FlowManager::Instance().CurrentView() &&
                                     FlowManager::Instance().CurrentView()->Owner().Name() == "Home"; },
                         8.0f));
    EXPECT_TRUE(MinigameManager::Instance().LastMiniGameSucceded());
}

} // namespace
