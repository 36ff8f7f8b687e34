/*
 * Runs the cutting step as a state machine: a fruit is chosen and cut, the knife goes back, the
 * board leaves, the pieces may drop into the bowl, and the board returns for the next fruit.
 * UpdateToNextState picks the next state and OnStateChanged starts its work. That work mostly ends
 * in a notification or an animation callback, which calls UpdateToNextState again. OnNotify checks
 * the current state, so a message that comes at the wrong time does not advance the step. LoadStep
 * has to find the bowl and the board before StartOpeningSequence registers them.
 */
#include "steps_preparation/cutting/ingredient_cutting_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/gestures/baking_touchable_object.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/droppable_ingredient.h"
#include "steps_preparation/cutting/slice_section.h"
#include "steps_preparation/cutting/slicing_sequence.h"
#include "trays/recipe_tray/baking_in_game_scroll_data.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/scroller/scroll_item_controller.h"

using eState = IngredientCuttingStepView::eCuttingIngredientState;
using eUnit = BakingEnums::eIngredientUnit;

void IngredientCuttingSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_CuttingBoard", m_CuttingBoard, Required);
    // This anchor may be left out, and StartOpeningSequence tests it for null. The required ones
    // are used without such a test and have to be set.
    fields.Add("m_BowlAnchor", m_BowlAnchor);
    fields.Add("m_CuttingBoardAnchor", m_CuttingBoardAnchor, Required);
    fields.Add("m_ToolAnchor", m_ToolAnchor, Required);
    fields.Add("m_IngredientAnchor", m_IngredientAnchor, Required);
}

void IngredientCuttingStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_HideTrayOnCuttableSelected", m_HideTrayOnCuttableSelected);
}

// Null when there is no scene setup or it is of another type, so callers test the result before
// they reach for an anchor.
IngredientCuttingSceneSetup* IngredientCuttingStepView::CustomSceneSetup() const {
    return dynamic_cast<IngredientCuttingSceneSetup*>(GetSceneSetup());
}

void IngredientCuttingStepView::OnCreate() {
    // The knife comes with the first ingredient, not with the view.
    m_LoadApplianceOnViewOpened = false;
    RecipeStepView::OnCreate();
}

void IngredientCuttingStepView::OnDestroy() {
    if (m_Bowl) {
        m_Bowl->UnregisterObserver(this);
    }
    // The animation holds a callback into this view, so it must not outlive it.
    if (m_CurrentAnimation) {
        m_CurrentAnimation->StopAnimation(false);
    }
    m_Bowl = nullptr;
    m_CuttingTool = nullptr;
    m_CuttingSequence = nullptr;
    m_CuttingBoard = nullptr;
    RecipeStepView::OnDestroy();
}

Bowl* IngredientCuttingStepView::FindStepBowl() const {
    const RecipeStep* step = GetStep();
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    // A recipe without bowls is fine here: the fruit then leaves on its board.
    if (step == nullptr || recipe == nullptr || recipe->Bowls() == nullptr) {
        return nullptr;
    }
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    const std::string bowlId = step->RecipeStepBowl();
    // A bowl id that the recipe doesn't list also gives null, and the step then runs as one
    // without a bowl.
    return bowls != nullptr && bowls->contains(bowlId) ? bowls->at(bowlId).As<Bowl>() : nullptr;
}

// Tells which of two events moves the step on from CUTTABLE_GOING_OUT: the bowl being shown when
// this is true, the board being hidden when it is false. AddIngredient's place in the cycle
// depends on it as well, so the answer has to stay the same throughout one cut.
bool IngredientCuttingStepView::DropsIntoBowl() const {
    const IngredientCuttingRecipeStep* step = Step();
    return m_Bowl && step != nullptr && step->WillDrop();
}

void IngredientCuttingStepView::LoadStep() {
    RecipeStepView::LoadStep();
    m_Bowl = FindStepBowl();
    if (m_Bowl) {
        m_Bowl->RegisterObserver(this);
        // The bowl stays out of sight during the cutting; CuttablesGoingOut shows it for the drop.
        if (StepItemPositionner* positioner = ItemPositionner()) {
            positioner->HideSingleItem(*m_Bowl);
        }
    }
    if (const IngredientCuttingSceneSetup* setup = CustomSceneSetup()) {
        m_CuttingBoard = setup->CuttingBoard();
    }
}

void IngredientCuttingStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (BakingTrayController* tray = TrayController()) {
        tray->SetTrayListener(this);
    }
}

void IngredientCuttingStepView::StartOpeningSequence() {
    const IngredientCuttingSceneSetup* setup = CustomSceneSetup();
    if (m_CuttingBoard && setup != nullptr) {
        const Transform& anchor = *setup->CuttingBoardAnchor();
        RegisterRecipeItem(*m_CuttingBoard, anchor.Position(), anchor.LocalScale(), false, true);
        // The board's DISPLAYED and HIDDEN notifications drive the state machine, so without this
        // line the cycle would stop at the first board that leaves.
        m_CuttingBoard->RegisterObserver(this);
    }
    RecipeStepView::StartOpeningSequence();
    if (m_Bowl && setup != nullptr && setup->BowlAnchor() != nullptr) {
        const Transform& anchor = *setup->BowlAnchor();
        RegisterRecipeItem(*m_Bowl, anchor.Position(), anchor.LocalScale(), true, true);
    }
}

void IngredientCuttingStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // Set directly, because UpdateToNextState would lead from NONE to TRANSITION_TO_CUTTING and
    // wait there for the board to be displayed.
    m_CurrentState = eState::CHOOSING_INGREDIENT;
    OnStateChanged();
}

// A step without a request counts as completed, and empty values in a request are passed over: a
// request for a lemon and an empty value is met by one cut lemon.
bool IngredientCuttingStepView::HasCompletedSpecialOrderRequest() {
    const IngredientCuttingRecipeStep* step = Step();
    const std::optional<std::vector<std::string>> requested = GetSpecialOrderRequestValues();
    if (step == nullptr || !requested) {
        return true;
    }
    return std::ranges::all_of(*requested, [step](const std::string& value) {
        return value.empty() || step->AddedIngredients().contains(value);
    });
}

bool IngredientCuttingStepView::MaxIngredientReached() const {
    const IngredientCuttingRecipeStep* step = Step();
    if (step == nullptr || step->MaxNbIngredientsToAdd() == IngredientCuttingRecipeStep::NO_LIMIT) {
        return false;
    }
    // The limit counts cuts over all types together. With a maximum of 3, two lemons and a lime
    // reach it.
    int total = 0;
    for (const auto& [type, ingredient] : step->AddedIngredients()) {
        total += static_cast<int>(ingredient.Quantity());
    }
    return total >= step->MaxNbIngredientsToAdd();
}

void IngredientCuttingStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    OnItemChosen(itemContainer, true);
}

void IngredientCuttingStepView::OnItemTouchDrop(ItemContainer& itemContainer) {
    OnItemChosen(itemContainer, false);
}

void IngredientCuttingStepView::OnItemChosen(ItemContainer& itemContainer, bool isTap) {
    const ScrollDataItem* item = itemContainer.GetScrollDataItem();
    // One fruit at a time, and only while the board waits for it.
    if (item == nullptr || m_CurrentState != eState::CHOOSING_INGREDIENT || m_CuttingSequence) {
        return;
    }
    const std::string id = item->ItemId();
    if (!SatisfiesFirstTimeUserExperienceSpecialOrderRequest(id)) {
        SendEvent(ADD_ITEM_DENIED_EVENT_NAME);
        return;
    }
    // When a knife is already there, this call goes on to CUTTING before it returns.
    CreateCuttableIngredient(id);
    if (isTap) {
        PausePrompt();
    }
    if (const RecipeStep* step = GetStep(); step != nullptr && step->RemoveUsedFromScrollData()) {
        m_HiddenItems = {id};
    }
}

// Moves on by one state. A step that drops and has room for more fruit goes through
// CHOOSING_INGREDIENT, CUTTING, MOVE_TOOL_TO_ANCHOR, CUTTABLE_GOING_OUT, DROPPING and
// TRANSITION_TO_CUTTING, then back to CHOOSING_INGREDIENT.
void IngredientCuttingStepView::UpdateToNextState() {
    const eState previous = m_CurrentState;
    const IngredientCuttingRecipeStep* step = Step();
    switch (m_CurrentState) {
    case eState::NONE:
    case eState::DROPPING:
        m_CurrentState = eState::TRANSITION_TO_CUTTING;
        break;
    case eState::CHOOSING_INGREDIENT:
        m_CurrentState = eState::CUTTING;
        break;
    case eState::TRANSITION_TO_CUTTING:
        m_CurrentState = eState::CHOOSING_INGREDIENT;
        break;
    case eState::CUTTABLE_GOING_OUT:
    case eState::SLIDING:
        // A drop goes ahead without a look at the maximum, since its cut is not counted yet:
        // DropIngredientIntoBowl adds it and OnDropCompleted makes the test.
        if (m_CurrentState == eState::CUTTABLE_GOING_OUT && DropsIntoBowl()) {
            m_CurrentState = eState::DROPPING;
        } else if (MaxIngredientReached()) {
            FinishCutting();
        } else {
            m_CurrentState = eState::TRANSITION_TO_CUTTING;
        }
        break;
    case eState::CUTTING:
        m_CurrentState = eState::MOVE_TOOL_TO_ANCHOR;
        break;
    case eState::MOVE_TOOL_TO_ANCHOR:
        // Each cut is added once: by its drop into the bowl, or here when nothing drops.
        if (!DropsIntoBowl()) {
            AddIngredient();
        }
        // Dropping wins over sliding: willSlide matters just when there is no bowl or willDrop is
        // off.
        m_CurrentState =
            DropsIntoBowl() || step == nullptr || !step->WillSlide() ? eState::CUTTABLE_GOING_OUT : eState::SLIDING;
        break;
    case eState::EXIT:
        break;
    }
    // The new state is set before its work starts, because some work ends at once and calls this
    // method again. Without a knife, for example, MoveToolBackToAnchor moves straight on to the
    // next state.
    if (m_CurrentState != previous) {
        OnStateChanged();
    }
}

// Reached from UpdateToNextState when nothing drops, and from OnDropCompleted after a drop.
void IngredientCuttingStepView::FinishCutting() {
    if (m_CuttingBoard && ItemPositionner() != nullptr) {
        ItemPositionner()->UnregisterItem(*m_CuttingBoard);
    }
    OnStepFinish();
}

void IngredientCuttingStepView::OnStateChanged() {
    switch (m_CurrentState) {
    case eState::CUTTING:
        StartCuttingSequence();
        break;
    case eState::CHOOSING_INGREDIENT:
        StartChooseIngredientSequence();
        break;
    case eState::DROPPING:
        DropIngredientIntoBowl();
        break;
    case eState::TRANSITION_TO_CUTTING:
        TransitionToCutting();
        break;
    case eState::MOVE_TOOL_TO_ANCHOR:
        MoveToolBackToAnchor();
        break;
    case eState::CUTTABLE_GOING_OUT:
        CuttablesGoingOut();
        break;
    case eState::SLIDING:
        SlideIngredient();
        break;
    case eState::NONE:
    case eState::EXIT:
        break;
    }
}

void IngredientCuttingStepView::CreateCuttableIngredient(const std::string& ingredientId) {
    // The id is kept after the fruit has left the board, since AddIngredient and LoadDroppable may
    // need it once DestroyCuttable has run.
    m_CurrentIngredient = ingredientId;
    SendEvent(INGREDIENT_SELECTED, ingredientId);
    m_CuttingSequence = LoadCuttableIngredient(ingredientId);
    // After a failed load the state is still CHOOSING_INGREDIENT and no sequence is held, so
    // another fruit can be chosen.
    if (!m_CuttingSequence) {
        return;
    }
    if (const IngredientCuttingSceneSetup* setup = CustomSceneSetup()) {
        // The offset is local to the anchor, so the parent has to be set before it.
        m_CuttingSequence->Owner().SetParent(&setup->IngredientAnchor()->Owner(), false);
        m_CuttingSequence->GetTransform().SetLocalPosition(m_CuttingSequence->PositionOffset());
    }
    OnIngredientCreated();
}

SlicingSequence* IngredientCuttingStepView::LoadCuttableIngredient(const std::string& ingredientId) {
    return RecipeAssetsLoader::LoadAsset<SlicingSequence>(ingredientId, CUTTABLE_PATH);
}

void IngredientCuttingStepView::OnIngredientCreated() {
    HideNextButton();
    if (m_HideTrayOnCuttableSelected && TrayController() != nullptr) {
        TrayController()->CloseTray();
    }
    // The knife stays from fruit to fruit, so the loading below is for the first one. A single
    // appliance is loaded at once; with several the menu opens, and the step stays in
    // CHOOSING_INGREDIENT until InitAppliance runs.
    if (m_CuttingTool) {
        UpdateToNextState();
        return;
    }
    const RecipeStep* step = GetStep();
    const size_t appliances = step != nullptr ? step->Appliances().size() : 0;
    if (appliances == 1) {
        InitAppliance(LoadApplianceTool(step->Appliances().front()));
    } else if (appliances > 1) {
        LoadApplianceMenu();
    }
}

void IngredientCuttingStepView::InitAppliance(ApplianceTool* applianceTool) {
    m_CurrentApplianceTool = applianceTool;
    if (auto* knife = dynamic_cast<CuttingTool*>(applianceTool)) {
        m_CuttingTool = knife;
        if (const IngredientCuttingSceneSetup* setup = CustomSceneSetup()) {
            knife->Owner().SetParent(&setup->ToolAnchor()->Owner(), false);
            knife->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        if (BakingTouchableObject* touchable = knife->TouchableObject()) {
            // The knife takes no touches while it merely lies at its anchor.
            touchable->SetIsActive(false);
        }
        InitializeApplianceToolSelectionButton(knife);
    }
    if (!BakingPausePanelController::IsInstanceNull() && BakingPausePanelController::Instance().IsHidden()) {
        BakingPausePanelController::Instance().Show();
    }
    // Meant to run in CHOOSING_INGREDIENT with a fruit on the board, where it leads to CUTTING.
    // Called in another state it would push the cycle on from there.
    UpdateToNextState();
}

// Runs for each new fruit, and again from ReplaceAppliance when the knife is swapped in the middle
// of a cut. The fruit then stays, and its current section is reset for the new knife.
void IngredientCuttingStepView::StartCuttingSequence() {
    if (!m_CuttingSequence) {
        return;
    }
    // The prompt rests while its key is changed, and resumes below with the slicing one.
    PausePrompt();
    SendEvent(ON_SLICING, m_CurrentIngredient);
    if (m_CuttingTool) {
        m_CuttingTool->Owner().SetActive(true);
        m_CuttingTool->RegisterObserver(this);
        m_CuttingSequence->RegisterObserver(this);
        m_CuttingSequence->SetTool(*m_CuttingTool);
        if (SliceSection* section = m_CuttingSequence->CurrentSliceSection()) {
            section->Reset();
        }
    }
    if (RecipeStep* step = GetStep()) {
        step->SetCurrentPromptKey(SLICE_PROMPT);
    }
    ResumePrompt();
}

void IngredientCuttingStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    const IngredientCuttingSceneSetup* setup = CustomSceneSetup();
    // Without a scene setup there is no tool anchor, so the view's own object serves as the
    // parent.
    SceneObject& parent = setup != nullptr ? setup->ToolAnchor()->Owner() : Owner();
    ReplaceCuttingTool(m_CuttingTool, applianceTool, parent, *this);
    // In the other states the new knife just waits; the next fruit hands it to its sequence.
    if (m_CurrentState == eState::CUTTING) {
        StartCuttingSequence();
    }
}

void IngredientCuttingStepView::MoveToolBackToAnchor() {
    const IngredientCuttingSceneSetup* setup = CustomSceneSetup();
    // With no knife to move or no anchor to move to, no animation would end and call back, so the
    // step goes on at once.
    if (!m_CuttingTool || setup == nullptr) {
        UpdateToNextState();
        return;
    }
    const Transform& knife = m_CuttingTool->GetTransform();
    InterpolationAnimation& move = InterpolationAnimation::InterpolateObject(
        m_CuttingTool->Owner(), setup->ToolAnchor()->Position(), knife.EulerAngles(), knife.LocalScale(),
        TOOL_BACK_DURATION, InterpolationAnimation::Quad, {this, &IngredientCuttingStepView::OnToolBackToAnchor});
    // The target is the anchor's world position, so the move must not run in the knife's local
    // space. Angles and scale are given as they are now and stay unchanged.
    move.SetIsLocal(false);
    move.StartAnimation();
    // Kept so that OnDestroy can stop a move that is still running.
    m_CurrentAnimation = &move;
}

void IngredientCuttingStepView::OnToolBackToAnchor(SceneObject& tool) {
    if (const IngredientCuttingSceneSetup* setup = CustomSceneSetup()) {
        // The knife goes under its anchor after the move has ended, so its parent does not change
        // on the way.
        tool.SetParent(&setup->ToolAnchor()->Owner());
    }
    UpdateToNextState();
}

// Starts the bowl's entrance and the board's exit together, then waits. With a drop the step goes
// on when the bowl is displayed, whether or not the board has gone; without one it goes on when
// the board is hidden.
void IngredientCuttingStepView::CuttablesGoingOut() {
    if (m_CuttingTool) {
        m_CuttingTool->EnableAppliance(false);
    }
    HideApplianceSelectionButton();
    StepItemPositionner* positioner = ItemPositionner();
    if (positioner == nullptr) {
        return;
    }
    if (m_Bowl) {
        positioner->DisplaySingleItem(*m_Bowl);
    }
    if (m_CuttingBoard) {
        positioner->HideSingleItem(*m_CuttingBoard);
    }
}

void IngredientCuttingStepView::SlideIngredient() {
    // The board slides away with the pieces on it.
    if (m_CuttingTool) {
        m_CuttingTool->EnableAppliance(false);
    }
    HideApplianceSelectionButton();
    if (m_CuttingBoard && ItemPositionner() != nullptr) {
        // The HIDDEN notification that follows moves the step on through OnCuttingBoardHidden.
        ItemPositionner()->HideSingleItem(*m_CuttingBoard);
    }
}

void IngredientCuttingStepView::DropIngredientIntoBowl() {
    // The previous shower is destroyed here and not in OnDropCompleted, because that method can
    // run inside the shower's own notification.
    if (m_DroppableIngredient) {
        DestroyNow(&m_DroppableIngredient->Owner());
        m_DroppableIngredient = nullptr;
    }
    // Added before anything falls, so that the maximum tested in OnDropCompleted includes this
    // cut, even when there is no shower to show.
    AddIngredient();
    if (m_CurrentIngredient.empty()) {
        return;
    }
    SendEvent(FRUIT_DROPPED);
    m_DroppableIngredient = LoadDroppable(m_CurrentIngredient);
    BowlContentController* content = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    if (!m_DroppableIngredient || content == nullptr) {
        // Nothing falls, so nothing would say that it has fallen.
        m_DroppableIngredient = nullptr;
        OnDropCompleted();
        return;
    }
    m_DroppableIngredient->Owner().SetParent(&Owner());
    const Camera* camera = CameraManager::Instance().MainCamera();
    // The place has to be set before Init, which measures the fall from it. From a height of 384
    // to a bowl bottom at -216 it is 600, or 2 seconds at the default velocity.
    m_DroppableIngredient->GetTransform().SetPosition({content->GetTransform().Position().x,
                                                       camera != nullptr ? camera->OrthographicSize() : 384.0f,
                                                       m_Bowl->GetTransform().Position().z});
    m_DroppableIngredient->Init(content->GetBottomPosition(), content->GetBowlMinWidth());
    m_DroppableIngredient->RegisterObserver(this);
    m_DroppableIngredient->StartDropping();
}

DroppableIngredient* IngredientCuttingStepView::LoadDroppable(const std::string& ingredientId) {
    const IngredientCuttingRecipeStep* step = Step();
    const std::string path =
        step != nullptr ? step->DroppablePath() : IngredientCuttingRecipeStep::DEFAULT_DROPPABLE_PATH;
    return RecipeAssetsLoader::LoadAsset<DroppableIngredient>(ingredientId, path);
}

// Books one unit in the recipe, the bowl and the step's own table. They have to stay in step,
// because Reset takes off from the first two what the table holds.
void IngredientCuttingStepView::AddIngredient() {
    IngredientCuttingRecipeStep* step = Step();
    if (step == nullptr || m_CurrentIngredient.empty()) {
        return;
    }
    RecipeManager::Instance().AddIngredientToRecipe(m_CurrentIngredient, 1.0f, eUnit::UNIT);
    if (m_Bowl) {
        m_Bowl->AddIngredient(m_CurrentIngredient, 1.0f, false);
    }
    step->AddIngredientsForStep(m_CurrentIngredient, 1.0f, eUnit::UNIT);
    if (step->AddIngredientsToStep()) {
        AddItem(m_CurrentIngredient, 1.0f);
    }
}

void IngredientCuttingStepView::OnDropCompleted() {
    // DropIngredientIntoBowl also calls this directly when nothing falls, and then there is no
    // shower to leave.
    if (m_DroppableIngredient) {
        m_DroppableIngredient->UnregisterObserver(this);
    }
    // The first look at the maximum for a step that drops. With a maximum of 2, the first drop
    // leads to TRANSITION_TO_CUTTING and the second ends the step.
    if (MaxIngredientReached()) {
        FinishCutting();
    } else {
        UpdateToNextState();
    }
}

// Reverses CuttablesGoingOut: the bowl leaves and the board returns. The board's DISPLAYED
// notification then opens the next choice.
void IngredientCuttingStepView::TransitionToCutting() {
    HideNextButton();
    if (m_HideTrayOnCuttableSelected && TrayController() != nullptr) {
        TrayController()->CloseTray();
    }
    StepItemPositionner* positioner = ItemPositionner();
    if (positioner == nullptr) {
        return;
    }
    if (m_Bowl) {
        positioner->HideSingleItem(*m_Bowl);
    }
    if (m_CuttingBoard) {
        positioner->DisplaySingleItem(*m_CuttingBoard);
    }
}

void IngredientCuttingStepView::StartChooseIngredientSequence() {
    if (BakingTrayController* tray = TrayController()) {
        // The list is brought up to date before the tray opens, so that it opens on the fruits
        // still on offer.
        UpdateHiddenScrollDataItems();
        tray->OpenTray();
    }
    const IngredientCuttingRecipeStep* step = Step();
    if (step != nullptr && !step->AddedIngredients().empty()) {
        SendEvent(ON_ITEM_ADDED);
        // With a minimum and maximum of 3 the button stays hidden, since the step ends by itself
        // at the third cut; with 1 and 3 it shows after the first. Without the NO_LIMIT test, a
        // step with both limits at -1 would count as fixed and never offer the button.
        const bool isFixedCount = step->MaxNbIngredientsToAdd() != IngredientCuttingRecipeStep::NO_LIMIT &&
                                  step->MinNbIngredientsToAdd() >= step->MaxNbIngredientsToAdd();
        if (!isFixedCount) {
            ShowNextButton();
        }
    } else {
        HideNextButton();
    }
    if (RecipeStep* recipeStep = GetStep()) {
        recipeStep->SetCurrentPromptKey(CHOOSE_PROMPT);
    }
    ResumePrompt();
    ShowApplianceSelectionButton();
}

void IngredientCuttingStepView::UpdateHiddenScrollDataItems() {
    BakingTrayController* tray = TrayController();
    BakingTrayDataController* data = tray != nullptr ? tray->TrayDataController() : nullptr;
    auto* list = data != nullptr ? dynamic_cast<BakingInGameScrollData*>(data->CurrentScrollData()) : nullptr;
    if (list == nullptr) {
        Log::Error("{}: InGameScrollData is null.", Owner().Path());
        return;
    }
    // The list is built afresh, so that the fruits already cut are left out of it.
    list->SetHiddenItems(m_HiddenItems);
    list->FeedComponentList();
    // The scroller is reset last, when the list already holds its new items.
    if (ScrollItemController* scroller = data->GetScrollItemController()) {
        scroller->ResetScrollController();
    }
}

void IngredientCuttingStepView::DestroyCuttable() {
    if (m_CuttingSequence) {
        m_CuttingSequence->UnregisterObserver(this);
        DestroyNow(&m_CuttingSequence->Owner());
    }
    // OnItemChosen turns fruits away while a sequence is held, so clearing it is what lets the
    // next one in.
    m_CuttingSequence = nullptr;
}

void IngredientCuttingStepView::OnBowlDisplayed() {
    // A bowl shown in another state, or in a step that doesn't drop, starts nothing.
    if (m_CurrentState == eState::CUTTABLE_GOING_OUT && DropsIntoBowl()) {
        UpdateToNextState();
    }
}

void IngredientCuttingStepView::OnCuttingBoardHidden() {
    // The cut fruit leaves with the board, the first one too.
    DestroyCuttable();
    const bool isLeaving = m_CurrentState == eState::CUTTABLE_GOING_OUT || m_CurrentState == eState::SLIDING;
    // The fruit is destroyed in any case, but the step goes on from here just when the bowl won't
    // do it, and while the step is being played: a board hidden after its end must not start
    // another round.
    if (isLeaving && !DropsIntoBowl() && StepState() == eStepState::PLAYING) {
        UpdateToNextState();
    }
}

void IngredientCuttingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    if (const auto* itemState = args.TryAs<RecipeItem::eItemState>()) {
        // Both are turned into ISubject pointers so that they can be compared with the sender's
        // address. A missing board or bowl gives null, which matches no sender.
        const ISubject* board = m_CuttingBoard.Get();
        const ISubject* bowl = m_Bowl.Get();
        if (&sender == board && *itemState == RecipeItem::eItemState::DISPLAYED &&
            m_CurrentState == eState::TRANSITION_TO_CUTTING) {
            UpdateToNextState();
        } else if (&sender == board && *itemState == RecipeItem::eItemState::HIDDEN &&
                   m_CurrentState != eState::TRANSITION_TO_CUTTING) {
            OnCuttingBoardHidden();
        } else if (&sender == bowl && *itemState == RecipeItem::eItemState::DISPLAYED) {
            OnBowlDisplayed();
        }
        return;
    }
    if (const auto* slicingEvent = args.TryAs<SlicingSequence::eSlicingEvent>()) {
        // The state test keeps a second finish message from skipping the knife's way back.
        if (*slicingEvent == SlicingSequence::eSlicingEvent::SEQUENCE_FINISHED && m_CurrentState == eState::CUTTING) {
            UpdateToNextState();
        }
        return;
    }
    if (const auto* cuttingEvent = args.TryAs<CuttingTool::eCuttingEvents>()) {
        if (*cuttingEvent == CuttingTool::eCuttingEvents::ToolTouchBegan) {
            OnToolTouchBegan();
        }
        return;
    }
    // The shower's message carries no value, so it is known by its sender. The state test keeps
    // one drop from being completed twice.
    if (&sender == static_cast<ISubject*>(m_DroppableIngredient.Get()) && args.IsNull() &&
        m_CurrentState == eState::DROPPING) {
        OnDropCompleted();
    }
}

void IngredientCuttingStepView::Reset() {
    RecipeStepView::Reset();
    // The bowl comes first: both calls read the step's table, and the second one empties it.
    RemoveIngredientsFromBowl();
    RemoveIngredientsFromRecipe();
}

void IngredientCuttingStepView::RemoveIngredientsFromBowl() {
    const IngredientCuttingRecipeStep* step = Step();
    if (step == nullptr) {
        return;
    }
    // A reset may come when no bowl is held, so it is looked up again.
    if (!m_Bowl) {
        m_Bowl = FindStepBowl();
    }
    if (!m_Bowl) {
        return;
    }
    for (const auto& [type, ingredient] : step->AddedIngredients()) {
        // Adding a negative quantity takes the cuts out again: two lemons go in as 1 and 1 and
        // come off as -2.
        m_Bowl->AddIngredient(type, -ingredient.Quantity(), false);
    }
}

void IngredientCuttingStepView::RemoveIngredientsFromRecipe() {
    IngredientCuttingRecipeStep* step = Step();
    if (step == nullptr) {
        return;
    }
    // Every cut added one unit to the totals, so all of them come off.
    for (const auto& [type, ingredient] : step->AddedIngredients()) {
        RecipeManager::Instance().RemoveIngredientFromRecipe(type, ingredient.Quantity());
    }
    // Cleared after the loop that reads it. MaxIngredientReached then counts from 0 again, and a
    // second reset takes nothing off.
    step->ClearAddedIngredients();
}
