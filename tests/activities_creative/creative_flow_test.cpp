/*
 * Plays the shipped creative step flows through the real views: choosing balloons, a transition,
 * coloring and stickers. Start() loads a shipped step flow and StartFlowText() puts it in place of
 * the dress-up activity's flow, so that starting that activity plays it. The tests then tap tray
 * containers, press the next button and wait with RunUntil for the current view's key to change.
 * The last test goes without an activity and enters its steps from a sign on the home view.
 */
#include "activities_creative/coloring/coloring_canvas.h"
#include "activities_creative/coloring/coloring_step.h"
#include "activities_creative/coloring/coloring_step_view.h"
#include "activities_creative/coloring/coloring_tool.h"
#include "activities_creative/selection/selection_step_component.h"
#include "activities_creative/selection/selection_step_view.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "activities_creative/stickers/sticker_step.h"
#include "activities_creative/stickers/sticker_step_view.h"
#include "activities_creative/transitions/transition_step_view.h"
#include "activities_creative/utilities/step_flow_button.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/scene.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"

namespace {

/// The shipped fixture of the creative steps: their own flow file, scenes and step flows.
class CreativeFlowTest : public EngineTest {
protected:
    /// Played as an activity of the game, so that its end takes the flow home.
    void Start(const std::string& stepFlow) {
        const auto flow = Assets::Load<TextAsset>(std::string(StepManager::PATH) + stepFlow);
        // A failed ASSERT leaves just this helper, not the test that called it; the test goes on
        // and stops at its own check of the current key.
        ASSERT_NE(flow, nullptr);
        StartFlowText(flow->Text());
    }

    void StartFlowText(const std::string& text) {
        // The text must be in place before StartMinigame() below, since DRESS_UP is the activity
        // that reads this path.
        Provide("XML/InGameFlow/DressUp.xml", text);
        FlowManager::Instance().Launch("XML/Tests/CreativeFlow", "HOME");
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::DRESS_UP);
        Settle();
        RunSeconds(1.0f);
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Gives an empty string when no view is open, so it can be polled while the flow is between
    // two views.
    static std::string CurrentKey() {
        const View* view = FlowManager::Instance().CurrentView();
        return view != nullptr ? view->Key() : std::string();
    }

    template <class T>
    static T& CurrentView() {
        auto* view = dynamic_cast<T*>(FlowManager::Instance().CurrentView());
        // Covers both no view and a view of another type; the message names the key that was
        // found, which is empty in the first case.
        if (view == nullptr) {
            throw std::logic_error("another view is open: " + CurrentKey());
        }
        return *view;
    }

    static void Choose(const std::string& id) {
        // Containers without an item are passed over, and the search stops at the first one
        // showing the id. An id that is not shown throws, so a misspelt choice cannot pass for a
        // tap that did nothing.
        for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
            if (container->GetScrollDataItem() != nullptr && container->GetScrollDataItem()->ItemId() == id) {
                CurrentView<SelectionStepView>().OnItemTouchTap("ItemSelection", *container);
                return;
            }
        }
        throw std::logic_error("no container shows " + id);
    }

    static bool NextShown() { return CurrentView<SelectionStepView>().Owner().FindChild("NextButton")->IsActiveSelf(); }

    // Fires the button by notifying the view directly, so it works whether or not the button is
    // shown; tests that care check NextShown() first.
    static void PressNext() {
        auto& view = CurrentView<SelectionStepView>();
        auto& next = *view.Owner().FindChild("NextButton")->GetComponent<UIButton>();
        view.OnNotify(next, ButtonComponent::ButtonState::ButtonFire);
    }

    // Takes the first StepItem found and dereferences it at once, so it may be called just while a
    // step item exists.
    static SceneObject& Shelf() { return Scenes::FindComponent<StepItem>(true)->Owner(); }
};

TEST_F(CreativeFlowTest, BalloonsFillTheShelfAndARedOneFirstSendsItOffUnderAFlash) {
    Start("Tests/CreativeSelection");
    ASSERT_EQ(CurrentKey(), "SELECTION_STEP");
    Choose("RedBalloon");
    Choose("GreenBalloon");
    // Two balloons are not enough; the button appears with the third, when each anchor holds an
    // item.
    EXPECT_FALSE(NextShown());
    Choose("PinkBalloon");
    EXPECT_TRUE(NextShown());
    for (const SelectionStepComponent* anchor : CurrentView<SelectionStepView>().Anchors()) {
        EXPECT_NE(anchor->Item(), nullptr);
    }

    PressNext();
    ASSERT_TRUE(RunUntil([] { return CurrentKey() == "TRANSITION_STEP"; }));
    // A copy of the position, not a reference, so it keeps the starting point while the shelf
    // moves away.
    const Vector3 start = Shelf().GetTransform().Position();
    ASSERT_TRUE(RunUntil([] { return CurrentView<TransitionStepView>().IsTransitioning(); }));
    // The clock starts once the transition is under way, so this samples the middle of the
    // movement: the shelf is more than 50 units to the right and the flash is showing.
    RunSeconds(0.75f);
    const Vector3 halfway = Shelf().GetTransform().Position();
    EXPECT_GT(halfway.x, start.x + 50.0f);
    EXPECT_TRUE(CurrentView<TransitionStepView>().Owner().FindChild("Flash")->IsActiveInHierarchy());
    // It ends by itself and the flow goes home.
    EXPECT_TRUE(RunUntil([] { return CurrentKey() == "HOME"; }, 6.0f))
        << CurrentKey() << " " << FlowManager::Instance().LastUsedActionKey();
}

TEST_F(CreativeFlowTest, ALaterStepIsSkippedWhenTheFirstChoiceIsNotRed) {
    Start("Tests/CreativeSelection");
    // The red balloon is chosen here too, but second, because the condition looks at the first
    // choice.
    Choose("YellowBalloon");
    Choose("RedBalloon");
    Choose("PinkBalloon");
    PressNext();
    EXPECT_TRUE(RunUntil([] { return CurrentKey() == "HOME"; }, 6.0f))
        << CurrentKey() << " " << FlowManager::Instance().LastUsedActionKey();
}

TEST_F(CreativeFlowTest, ASecondChoosingStepStartsItsChoicesAnewFromWhatLiesOnTheShelf) {
    // The shipped flow's first step, twice over.
    const auto shipped = Assets::Load<TextAsset>(std::string(StepManager::PATH) + "Tests/CreativeSelection");
    ASSERT_NE(shipped, nullptr);
    std::string text = shipped->Text();
    // The space after the tag name keeps the search from stopping at a longer tag that begins the
    // same way. The end is moved past the closing tag, so with begin 10 and end 50 the 40
    // characters of the whole element are inserted again at 50, right behind the original.
    const size_t begin = text.find("<Selection ");
    const size_t end = text.find("</Selection>") + std::string("</Selection>").size();
    text.insert(end, text.substr(begin, end - begin));
    StartFlowText(text);
    Choose("YellowBalloon");
    Choose("GreenBalloon");
    Choose("PinkBalloon");
    PressNext();
    // Step indexes start at zero, so 1 is the copied step.
    ASSERT_TRUE(RunUntil([] { return StepManager::Instance().CurrentStepIndex() == 1; }));
    Settle();
    const Boxed* choices = TableView(StepManager::Instance().GetCurrentStep()->StepParameters()).Find("Balloon");
    ASSERT_NE(choices, nullptr);
    // The three balloons of the first step are carried over as the second step's choices, once
    // each and in the order chosen, with the yellow one in front.
    ASSERT_EQ(choices->List()->size(), 3U);
    EXPECT_EQ(choices->List()->front().ToString(), "YellowBalloon");
}

TEST_F(CreativeFlowTest, APotColoursTheBrushWhoseToolFollowsTheFingerAndGlidesHome) {
    Start("Tests/CreativeColoring");
    ASSERT_EQ(CurrentKey(), "COLORING_STEP");
    auto& view = CurrentView<ColoringStepView>();
    ASSERT_EQ(view.ColoringCanvases().size(), 1U);
    // The loop does not stop at the first match, so every container showing Teal is tapped.
    for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
        if (container->GetScrollDataItem() != nullptr && container->GetScrollDataItem()->ItemId() == "Teal") {
            view.OnItemTouchTap("ColoringSelection", *container);
        }
    }
    EXPECT_EQ(view.CurrentColor(), "Teal");
    const Transform& tool = view.GetColoringTool()->Owner().GetTransform();
    // The transform above is a reference and follows the tool; this is a copy and stays at the
    // resting place for the comparisons below.
    const Vector3 home = tool.Position();

    Finger finger(*this);
    finger.Down(AtWorld(-200, 20));
    finger.MoveTo(AtWorld(100, 60), 0.4f);
    EXPECT_TRUE(view.GetColoringTool()->IsInUse());
    // The finger ends at x = 100, and the tool has to have travelled more than 200 units from its
    // resting place to follow it.
    EXPECT_GT(tool.Position().x, home.x + 200.0f);
    finger.Up();
    EXPECT_TRUE(view.IsToolReturning());
    // Waits for the glide to end, for at most three seconds, instead of relying on an exact
    // duration.
    ASSERT_TRUE(RunUntil([&] { return !view.IsToolReturning(); }, 3.0f));
    EXPECT_NEAR(tool.Position().x, home.x, 0.5f);
    EXPECT_GE(view.GetStep()->AddedItems().at("Paper").at("Teal"), 1.0f);
}

TEST_F(CreativeFlowTest, TappedDecorationsLandOnTheCardAndCountAsTheStepsItems) {
    Start("Tests/CreativeSticker");
    ASSERT_EQ(CurrentKey(), "STICKER_STEP");
    auto& view = CurrentView<StickerStepView>();
    for (ItemContainer* container : Scenes::FindComponents<ItemContainer>()) {
        const ScrollDataItem* item = container->GetScrollDataItem();
        if (item != nullptr && (item->ItemId() == "Cherry" || item->ItemId() == "Mint")) {
            view.OnItemTouchTap("ItemSelection", *container);
        }
    }
    const StickerOnStageManager& stage = *StickerOnStageManager::Instance();
    ASSERT_EQ(stage.StickersOnStage().size(), 2U);
    for (const SceneObject* sticker : stage.StickersOnStage()) {
        // Adding 40 centres the check on x = -40, so a sticker passes anywhere between -280 and
        // 200.
        EXPECT_LT(std::abs(sticker->GetTransform().Position().x + 40.0f), 240.0f);
        EXPECT_TRUE(sticker->IsActiveInHierarchy());
    }
    // Each sticker counts twice, once from the view and once from the picture.
    EXPECT_EQ(view.GetStep()->AddedItems().at("Picture").at("Cherry"), 2.0f);
}

} // namespace

TEST_F(CreativeFlowTest, AHomeSignOpensItsStepsWhoseEndComesBackHomeWithNothingLeft) {
    // Outside any activity, as the workshop runs: nothing but the step flow itself can take the child back.
    FlowManager::Instance().Launch("XML/Tests/CreativeFlow", "HOME");
    Settle();
    ASSERT_EQ(CurrentKey(), "HOME");
    // The sign is looked up by name in two stages, under Signs and then Stickers; a renamed object
    // in the home scene breaks this line.
    SceneObject& sign = *FlowManager::Instance().CurrentView()->Owner().FindChild("Signs")->FindChild("Stickers");
    sign.GetComponent<StepFlowButton>()->OnNotify(*sign.GetComponent<UIButton>(),
                                                  ButtonComponent::ButtonState::ButtonFire);
    ASSERT_TRUE(RunUntil([] { return CurrentKey() == "STICKER_STEP"; }));
    Settle();
    auto& view = CurrentView<StickerStepView>();
    SceneObject& next = *view.Owner().FindChild("NextButton");
    // Nothing has been placed yet: unlike the balloon step, this one can be left without a choice.
    ASSERT_TRUE(next.IsActiveSelf()) << "the check is there from the start";

    view.OnNotify(*next.GetComponent<UIButton>(), ButtonComponent::ButtonState::ButtonFire);
    EXPECT_TRUE(RunUntil([] { return CurrentKey() == "HOME"; }, 6.0f))
        << CurrentKey() << " " << FlowManager::Instance().LastUsedActionKey();
    Settle();
    // After the return home no step item may be found, which shows that ending the flow also
    // removed the card.
    EXPECT_EQ(Scenes::FindComponent<StepItem>(true), nullptr) << "the card stayed behind";
}
