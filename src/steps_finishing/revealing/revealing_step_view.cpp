/*
 * Runs a painting step: it finds the canvases of the target item, gives them the tool's brush and
 * waits for their evaluations to report that they are covered. The canvases are wiped and disabled
 * when the item is displayed, then found again, set up and usually enabled when the step starts.
 * From then on OnNotify drives the step: touch states control the sound, the prompt and the record
 * of colours, and evaluation changes lead to the completion check. Almost every helper loops over
 * m_Canvas, so FindCanvas has to run before them. The greasing variant reuses this flow but moves
 * on by itself instead of showing the next button.
 */
#include "steps_finishing/revealing/revealing_step_view.h"

#include "audio/audio_manager.h"
#include "cooking/appliances/appliance_menu_buttons.h"
#include "core/interpolation/interpolation_animation.h"
#include "engine/base/log.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "persistence/configuration/configuration_manager.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/units/baking_utils.h"
#include "steps_finishing/drawing/canvas_evaluation.h"
#include "steps_finishing/revealing/revealing_canvas.h"
#include "steps_finishing/revealing/revealing_tool.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data.h"

namespace {

using eTouchState = TouchableComponent::TouchableComponentState;

} // namespace

void RevealingSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_ToolAnchor", m_ToolAnchor);
    fields.Add("m_ApplianceButtonsAnchor", m_ApplianceButtonsAnchor);
    fields.Add("m_RecipeItemAnchor", m_RecipeItemAnchor, Required);
}

void RevealingStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_LoopSFXStart", m_LoopSFXStart);
    fields.Add("m_LoopSFXLoop", m_LoopSFXLoop);
    fields.Add("m_LoopSFXEnd", m_LoopSFXEnd);
    fields.Add("m_PercentageConsideredColorUsed", m_PercentageConsideredColorUsed);
    fields.Add("m_SetBrushOnContainerSelectionOnly", m_SetBrushOnContainerSelectionOnly);
}

// Null when the scene has no setup or one of another type, so callers check it before reading
// anchors.
RevealingSceneSetup* RevealingStepView::CustomSceneSetup() const {
    return dynamic_cast<RevealingSceneSetup*>(GetSceneSetup());
}

void RevealingStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    // The view is taken off each canvas that still exists, so none of them notifies it after it is
    // gone.
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->UnregisterObserver(this);
        }
    }
    m_Canvas.clear();
    m_ApplianceButtons.clear();
    m_ApplianceButtonAnimations.clear();
}

void RevealingStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    // The button stays hidden until OnRevealingCompleted shows it.
    HideNextButton();
    const RevealingRecipeStep* step = Step();
    m_CompletionThreshold = ConfigurationManager::Instance().GetFloatValue(
        "completionThreshold", step != nullptr ? step->CompletionThreshold() : 0.0f);
    const std::string itemId = step != nullptr ? step->RetrieveComponentIDByTag(m_ItemTag) : std::string();
    // Without an item for the tag there is no target, and FindCanvas then returns before touching
    // the list.
    m_TargetItem = itemId.empty() ? nullptr : RecipeManager::Instance().GetRecipeItem(itemId);
    const RevealingSceneSetup* setup = CustomSceneSetup();
    if (m_TargetItem && setup != nullptr && setup->RecipeItemAnchor() != nullptr) {
        const Transform& anchor = *setup->RecipeItemAnchor();
        RegisterRecipeItem(*m_TargetItem, anchor.Position(), anchor.LocalScale(), true, true);
    }
}

void RevealingStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (BakingTrayController* tray = TrayController()) {
        // Being the listener is what brings the tray's taps to OnItemTouchTap.
        tray->SetTrayListener(this);
    }
}

void RevealingStepView::InitAppliance(ApplianceTool* applianceTool) {
    // A tool of another type becomes null here, and PlaceTool then does nothing.
    m_RevealingTool = dynamic_cast<RevealingTool*>(applianceTool);
    PlaceTool();
    RecipeStepView::InitAppliance(applianceTool);
}

// Puts the tool's root at the view's origin without rotation and moves only its visual to the
// anchor, because dragging moves the visual as well and not the root. It runs for the first tool
// and again for each one loaded by SetTool. Without an anchor the tool stays at the origin and is
// not registered.
void RevealingStepView::PlaceTool() {
    if (!m_RevealingTool) {
        return;
    }
    m_RevealingTool->Owner().SetParent(&Owner(), false);
    m_RevealingTool->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_RevealingTool->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    const RevealingSceneSetup* setup = CustomSceneSetup();
    const Transform* anchor = setup != nullptr ? setup->ToolAnchor() : nullptr;
    if (anchor == nullptr) {
        return;
    }
    if (Transform* visual = m_RevealingTool->ToolVisual()) {
        visual->SetPosition(anchor->Position());
    }
    RegisterRecipeItem(*m_RevealingTool, anchor->Position(), anchor->LocalScale(), true, true);
}

void RevealingStepView::OnItemDisplayStarted() {
    RecipeStepView::OnItemDisplayStarted();
    FindCanvas();
    // Clearing also disables the canvases, so nothing can be painted before the step starts.
    ClearCanvas();
    BakingTrayController* tray = TrayController();
    ScrollData* list = tray != nullptr ? tray->m_ScrollData.Get() : nullptr;
    // An item already highlighted in the tray gives its colour to the canvases without a tap. It
    // does not enable them.
    if (list != nullptr && !list->HighlightedItemId().empty()) {
        SetCanvasColor(list->GetScrollDataItemItemByItemId(list->HighlightedItemId()));
        tray->HighlightItem(list->HighlightedItemId());
    }
}

void RevealingStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // The canvases are looked up first because the brush, the checkpoints and the hints all go to
    // the list this builds.
    FindCanvas();
    SetRevealingMode();
    GenerateCheckpoints();
    // When the flag is set, the canvases stay disabled until a tray item is tapped, so nothing is
    // painted before a choice is made.
    if (!m_SetBrushOnContainerSelectionOnly) {
        SetCanvasEnabled(true);
    }
    // A single appliance leaves nothing to choose between, so buttons are loaded only from two
    // upwards.
    if (GetStep() != nullptr && GetStep()->Appliances().size() > 1) {
        LoadAndPlaceButtons();
    }
    StartCanvasHint();
    if (BakingTrayController* tray = TrayController()) {
        tray->OpenTray();
    }
}

// Collects the canvases of the whole item, or only those below the named parent when the step
// gives one. The list is replaced and not extended, so it shows what the item holds at the time of
// the call. If the target, the step or the named parent is missing, the earlier list is kept.
void RevealingStepView::FindCanvas() {
    const RevealingRecipeStep* step = Step();
    if (!m_TargetItem || step == nullptr) {
        return;
    }
    std::vector<RevealingCanvas*> found;
    if (step->CanvasParent().empty()) {
        found = m_TargetItem->Owner().GetComponentsInChildren<RevealingCanvas>(true);
    } else {
        Transform* parent = BakingUtils::FindTransformInHierarchy(m_TargetItem->GetTransform(), step->CanvasParent());
        if (parent == nullptr) {
            Log::Warning("{}: {} has no child {}", Owner().Path(), m_TargetItem->Owner().Path(), step->CanvasParent());
            return;
        }
        found = parent->Owner().GetComponentsInChildren<RevealingCanvas>(false);
    }
    m_Canvas.clear();
    for (RevealingCanvas* canvas : found) {
        m_Canvas.emplace_back(canvas);
        canvas->RegisterObserver(this);
    }
}

void RevealingStepView::SetRevealingMode() {
    if (!m_RevealingTool) {
        return;
    }
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            // Each canvas converts these scales by its own size, so one pair of tool values suits
            // surfaces of different sizes.
            canvas->SetBrushScale(m_RevealingTool->InLineBrushScale(), m_RevealingTool->OutLineBrushScale());
            canvas->SetBrushTexture(m_RevealingTool->BrushTexture());
        }
    }
}

void RevealingStepView::GenerateCheckpoints() {
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->GenerateCheckpoints();
        }
    }
}

void RevealingStepView::ClearCanvas() {
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (!canvas) {
            continue;
        }
        canvas->Clear(Color::CLEAR);
        // The evaluation is reset together with the paint; otherwise checkpoints hit by the wiped
        // strokes would still count towards completion.
        if (OrvikStudios::Drawing::CanvasEvaluation* evaluation = canvas->Evaluation()) {
            evaluation->Reset();
        }
        canvas->SetIsEnabled(false);
    }
}

void RevealingStepView::SetCanvasEnabled(bool isEnabled) {
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->SetIsEnabled(isEnabled);
        }
    }
}

void RevealingStepView::StartCanvasHint() {
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->StartHint();
        }
    }
}

// Does nothing unless forced. OnStepChanged forces it when the step is left.
void RevealingStepView::StopCanvasHint(bool force) {
    if (!force) {
        return;
    }
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->StopHint();
        }
    }
}

void RevealingStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    // The colour is set before the canvases are enabled, so the first stroke already uses the
    // tapped item. SetCanvasColor is empty in this class and takes effect only through an
    // override.
    SetCanvasColor(itemContainer.GetScrollDataItem());
    SetCanvasEnabled(true);
}

// Sorts notifications by sender first and payload second. Tool buttons are handled and finished
// with, whether they fired or not. A canvas sends either its evaluation, which starts the
// completion check, or a touch state. Anything else is ignored.
void RevealingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    if (auto* button = dynamic_cast<ApplianceButton*>(&sender)) {
        if (button->IsFired(sender, args)) {
            SetTool(button->ApplianceName());
        }
        return;
    }
    auto* canvas = dynamic_cast<RevealingCanvas*>(&sender);
    if (canvas == nullptr) {
        return;
    }
    // The evaluation arrives with the canvas as sender because RevealingCanvas::OnNotify passes it
    // on, so the view does not register with evaluations itself.
    if (args.Object<OrvikStudios::Drawing::CanvasEvaluation>() != nullptr) {
        CheckCompletion();
        return;
    }
    const auto* state = args.TryAs<eTouchState>();
    if (state == nullptr) {
        return;
    }
    switch (*state) {
    case eTouchState::TouchBegan:
        OnCanvasTouched(*canvas);
        break;
    // The sound follows the finger across the edge of the texture: it starts on entering and stops
    // on leaving. The playing flag keeps it from being started again on each move.
    case eTouchState::TouchMoved:
        if (m_LoopSFXLoop) {
            if (canvas->WasLastTouchInsideTexture() && !m_IsSFXPlaying) {
                PlayLoopSFX();
            } else if (!canvas->WasLastTouchInsideTexture() && m_IsSFXPlaying) {
                StopLoopSFX();
            }
        }
        break;
    case eTouchState::TouchEnded:
        if (m_LoopSFXLoop) {
            StopLoopSFX();
        }
        OnCanvasTouchEnded(*canvas);
        break;
    case eTouchState::TouchCancel:
        break;
    }
}

void RevealingStepView::PlayLoopSFX() {
    AudioManager::Instance().PlayLoopingSFX(LOOP_SFX_TAG, m_LoopSFXStart, m_LoopSFXLoop, m_LoopSFXEnd, 1.0f, false);
    m_IsSFXPlaying = true;
}

void RevealingStepView::StopLoopSFX() {
    AudioManager::Instance().StopLoopingSFX(LOOP_SFX_TAG, false);
    m_IsSFXPlaying = false;
}

void RevealingStepView::OnCanvasTouched(RevealingCanvas& canvas) {
    // The prompt rests for the length of a stroke; OnCanvasTouchEnded resumes it.
    PausePrompt();
    if (m_LoopSFXLoop && canvas.WasLastTouchInsideTexture()) {
        PlayLoopSFX();
    }
}

void RevealingStepView::OnCanvasTouchEnded(RevealingCanvas& canvas) {
    EvaluateColors(canvas);
    ResumePrompt();
}

// Runs on each evaluation change, so it can report completion more than once for the same step.
// With two of three canvases covered, a step that needs all of them is not done (2 is not 3),
// while any other step is. A missing step is treated as needing only one.
void RevealingStepView::CheckCompletion() {
    const RevealingRecipeStep* step = Step();
    const auto completed = std::ranges::count_if(m_Canvas, [](const Ref<RevealingCanvas>& canvas) {
        return canvas && canvas->Evaluation() != nullptr && canvas->Evaluation()->IsCompleted();
    });
    const bool isAll = step != nullptr && step->CompleteOnAllCanvasFilled();
    // The test for more than zero keeps an empty list from passing as complete, since 0 of 0 would
    // match.
    if (isAll ? completed == std::ssize(m_Canvas) && completed > 0 : completed >= 1) {
        OnRevealingCompleted();
    }
}

// Records what was painted with as items of the step. With a limit of zero or less, the current
// colour is simply added. Otherwise the list is rebuilt after each stroke from the shares in all
// evaluations, so a colour painted over later can drop out again.
void RevealingStepView::EvaluateColors(RevealingCanvas& canvas) {
    RecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    if (m_PercentageConsideredColorUsed <= 0.0f) {
        AddItem(m_CurrentRevealColor, 1.0f);
        return;
    }
    // Every canvas counts, not only the one just stroked, or the colours of the others would be dropped.
    ClearAddedItems();
    for (const Ref<RevealingCanvas>& painted : m_Canvas) {
        const OrvikStudios::Drawing::CanvasEvaluation* evaluation = painted ? painted->Evaluation() : nullptr;
        if (evaluation == nullptr) {
            continue;
        }
        for (const auto& [pointId, share] : evaluation->GetPointValues()) {
            const std::string id = pointId.ToString();
            // The share must exceed the limit: with a limit of 0.2, a share of 0.7 is added and
            // one of exactly 0.2 is not. An id already added from another canvas is skipped, so it
            // is listed once.
            if (!step->AddedItems().contains(id) && share > m_PercentageConsideredColorUsed) {
                AddItem(id, 1.0f);
            }
        }
    }
}

void RevealingStepView::OnRevealingCompleted() {
    ShowNextButton();
}

void RevealingStepView::SetRevealingToolExitPath() {
    if (!m_RevealingTool) {
        return;
    }
    const Transform* visual = m_RevealingTool->ToolVisual();
    // The visual is measured because dragging moves it while the root stays. An x of -120 or
    // exactly 0 counts as the left side, and 80 as the right.
    const float x = visual != nullptr ? visual->Position().x : m_RevealingTool->GetTransform().Position().x;
    m_RevealingTool->SetDisplayFromLeftSide(x <= 0.0f);
}

void RevealingStepView::OnStepChanged() {
    // The side is chosen before the base class handles the change, so it is already set if the
    // tool leaves during that call.
    SetRevealingToolExitPath();
    RecipeStepView::OnStepChanged();
    StopCanvasHint(true);
    SetCanvasEnabled(false);
    // Buttons may still be sliding into place when the step is left early, so their animations are
    // stopped here.
    for (const Ref<InterpolationAnimation>& animation : m_ApplianceButtonAnimations) {
        if (animation) {
            animation->StopAnimation(false);
        }
    }
}

void RevealingStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    // Going back wipes paint and evaluations, so the step begins blank when it is played again.
    ClearCanvas();
}

// Stacks one button per appliance from the top of the area downwards and slides each into its
// slot. The area's height less the gaps is shared equally: 400 for three buttons gives (400 - 2 *
// 50) / 3 = 100 each, with centres 50, 200 and 350 below the top.
void RevealingStepView::LoadAndPlaceButtons() {
    const RevealingSceneSetup* setup = CustomSceneSetup();
    BoxCollider* area = setup != nullptr ? setup->ApplianceButtonsAnchor() : nullptr;
    const RecipeStep* step = GetStep();
    if (area == nullptr || step == nullptr || step->Appliances().empty()) {
        return;
    }
    const std::vector<std::string>& names = step->Appliances();
    const float count = static_cast<float>(names.size());
    const float height = (area->Size().y - (count - 1.0f) * PADDING_BETWEEN_BUTTONS) / count;
    const Bounds bounds = area->WorldBounds();
    for (size_t index = 0; index < names.size(); ++index) {
        auto* button = RecipeAssetsLoader::LoadAssetItem<ApplianceButton>(names.at(index));
        // A button that fails to load leaves its slot empty, since positions follow the index and
        // not the number loaded.
        if (button == nullptr) {
            continue;
        }
        button->Owner().SetParent(&area->Owner());
        m_ApplianceButtons.emplace_back(button);
        button->RegisterObserver(this);
        button->Init(names.at(index));
        const auto* collider = button->GetComponent<BoxCollider>();
        // The height is measured after the button has its new parent, because world bounds include
        // the parent's scale.
        const float colliderHeight = collider != nullptr ? collider->WorldBounds().size.y : 0.0f;
        const Vector3 scale = button->GetTransform().LocalScale();
        const Vector3 target{area->GetTransform().Position().x,
                             bounds.Max().y - height / 2.0f - (height + PADDING_BETWEEN_BUTTONS) * index,
                             area->GetTransform().Position().z};
        // Both axes get the same factor, which keeps the proportions: a button 200 high in a slot
        // of 100 is halved. Without a measurable collider the current scale is kept, avoiding a
        // division by zero.
        const Vector3 newScale = colliderHeight > 0.0f
                                     ? Vector3(height * scale.x / colliderHeight, height * scale.y / colliderHeight, 1)
                                     : scale;
        InterpolationAnimation& move =
            InterpolationAnimation::InterpolateObject(button->Owner(), target, {0.0f, 0.0f, 0.0f}, newScale,
                                                      BUTTON_PLACEMENT_DURATION, InterpolationAnimation::Quad);
        // The target is a world position taken from the area's bounds, so the move must not be
        // read as local.
        move.SetIsLocal(false);
        move.StartAnimation();
        m_ApplianceButtonAnimations.emplace_back(&move);
    }
    // Marks the button of the tool already in use, or none when there is no tool.
    SelectButton(m_RevealingTool ? m_RevealingTool->ItemID() : std::string());
}

void RevealingStepView::SelectButton(const std::string& applianceName) {
    for (const Ref<ApplianceButton>& button : m_ApplianceButtons) {
        if (button) {
            button->SetSelected(button->ApplianceName() == applianceName);
        }
    }
}

// Replaces the tool only when another one is picked; choosing the current one just refreshes the
// selection. The old tool is unregistered while it still exists and then destroyed. The new one
// needs PlaceTool for its position and SetRevealingMode because the canvases still hold the old
// brush.
void RevealingStepView::SetTool(const std::string& applianceName) {
    if (!m_RevealingTool || applianceName != m_RevealingTool->ItemID()) {
        if (m_RevealingTool) {
            UnregisterRecipeItem(*m_RevealingTool);
            DestroyNow(&m_RevealingTool->Owner());
        }
        m_RevealingTool = dynamic_cast<RevealingTool*>(LoadApplianceTool(applianceName));
        PlaceTool();
        SetRevealingMode();
    }
    SelectButton(applianceName);
}

void GreaseStepView::OnItemDisplayStarted() {
    // The base call comes first because it fills the list of canvases that are coloured here.
    RevealingStepView::OnItemDisplayStarted();
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->SetColors(Color::WHITE, Color::WHITE);
        }
    }
}

void GreaseStepView::OnStepStarted() {
    RevealingStepView::OnStepStarted();
    if (auto* tool = dynamic_cast<GreaseTool*>(m_RevealingTool.Get())) {
        // The tool gets the canvases after the base call has rebuilt the list; the butter reads
        // their progress from it to shrink.
        tool->SetCanvas(m_Canvas);
    }
}

void GreaseStepView::OnRevealingCompleted() {
    // Evaluation changes can report completion repeatedly, and this check keeps a later one from
    // advancing the recipe again.
    if (StepState() != eStepState::PLAYING) {
        return;
    }
    for (const Ref<RevealingCanvas>& canvas : m_Canvas) {
        if (canvas) {
            // Filling with the stroke colour closes gaps left between the strokes, so the pan
            // looks evenly greased.
            canvas->Clear(Color::WHITE);
        }
    }
    if (m_RevealingTool) {
        UnregisterRecipeItem(*m_RevealingTool);
    }
    OnNextStep();
}
