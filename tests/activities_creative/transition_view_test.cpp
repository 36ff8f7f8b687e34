/*
 * Plays transition steps through the real flow, from launching the home view to starting a
 * minigame whose only step is a transition. The fixture provides flow, scenes, prefab and step
 * list as in-memory XML, and a test supplies just the transitions. From then on the tests wait for
 * states of the current view instead of driving the step themselves.
 */
#include "activities_creative/transitions/transition_step_view.h"
#include "activities_creative/utilities/flash.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"

namespace {

constexpr const char* FLOW = R"(<flow>
  <action key="CLOSE"/>
  <action key="GO_TO_TRANSITION_STEP" view="TRANSITION" reload="true"/>
  <action key="GO_TO_WORLD_MAP" view="HOME"/>
  <view key="HOME" name="Home"/>
  <view key="TRANSITION" name="TransitionStep"/>
</flow>)";

// The Corner object carries the tag that a transition names as its target, and the Flash is the
// one the view is given.
constexpr const char* SCENE = R"(<scene>
  <object template="Prefabs/GameScene/ActivityStepScene" name="TransitionStep">
    <TransitionStepView replaces="StepView" m_Flash="Flash"/>
    <object name="Flash"><MeshRenderer/><Flash m_FlashRenderer="."/></object>
    <object name="Corner" position="300,200,0"><StepTarget m_TargetTag="Corner"/></object>
  </object>
</scene>)";

constexpr const char* EASEL = R"(<object name='Easel' position='-100,0,0'><StepItem m_ItemID='Easel'/></object>)";

class TransitionViewTest : public EngineTest {
protected:
    // The resources are provided before Launch, and the home view settles before the minigame
    // starts. The persistent object's prefabPath is the file name of the Easel prefab provided
    // above.
    void Play(const std::string& transitions) {
        Provide("XML/TestFlow.xml", FLOW);
        Provide("Scenes/Home.xml", "<scene><object name='Home'><View/></object></scene>");
        Provide("Scenes/TransitionStep.xml", SCENE);
        Provide("Prefabs/GameScene/StepItem/Easel.xml", EASEL);
        Provide(
            "XML/InGameFlow/DressUp.xml",
            "<flow><Steps><Transition><Transitions>" + transitions +
                "</Transitions></Transition></Steps>"
                "<PersistentObjects><PersistentObject name='Easel' prefabPath='Easel'/></PersistentObjects></flow>");
        FlowManager::Instance().Launch("XML/TestFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::DRESS_UP);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Null whenever another kind of view, or none, is current; the tests use this to see that the
    // step has ended.
    static TransitionStepView* View() {
        return dynamic_cast<TransitionStepView*>(FlowManager::Instance().CurrentView());
    }

    // Takes the first StepItem found, which is enough because the step list declares just one.
    static SceneObject* Easel() {
        StepItem* item = Scenes::FindComponent<StepItem>(true);
        return item != nullptr ? &item->Owner() : nullptr;
    }
};

TEST_F(TransitionViewTest, AnOpenedStepMovesItsItemToTheTargetAndEndsByItself) {
    Play(R"(<TransitionData transitionTime="2" transitionState="ViewOpened">
              <TransitionItem stepItem="Easel" target="Corner"/></TransitionData>)");
    ASSERT_TRUE(RunUntil([] { return View() != nullptr && View()->IsTransitioning(); }));
    ASSERT_NE(Easel(), nullptr);
    // Read once the transition is already running, so the item may have moved a little. One second
    // is half of the two, hence the midpoint between here and x 300, with 15 units to spare.
    const Vector3 start = Easel()->GetTransform().Position();
    RunSeconds(1.0f);
    const Vector3 halfway = Easel()->GetTransform().Position();
    EXPECT_NEAR(halfway.x, (start.x + 300.0f) / 2.0f, 15.0f);
    ASSERT_TRUE(RunUntil([] { return View() == nullptr; }, 5.0f)) << "the step ends by itself";
}

// The second transition lasts 30 s to hold the step open in ViewOpened; otherwise it could end
// before the easel is looked at.
TEST_F(TransitionViewTest, AnItemShownOnTheFlashAppearsEvenWhenTheFlashNeverFadesIn) {
    // No fade-in time: the flash starts opaque and never reports a fade-in.
    Play(R"(<TransitionData transitionTime="0.5" transitionState="OpeningSequence" useFlash="true">
              <TransitionItem stepItem="Easel" activateOnFadeIn="true"/></TransitionData>
            <TransitionData transitionTime="30" transitionState="ViewOpened"/>)");
    ASSERT_TRUE(
        RunUntil([] { return View() != nullptr && View()->TransitionState() == eTransitionStepType::VIEW_OPENED; }));
    ASSERT_NE(Easel(), nullptr);
    EXPECT_TRUE(Easel()->IsActiveSelf());
}

} // namespace
