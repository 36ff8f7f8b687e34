/*
 * Runs a coloring step on screen by linking the tray, the canvases and the tool. Loading gathers
 * the canvases and the tool, opening enables painting, and a step change disables it again. A
 * chosen pastille goes to every coloring area and to the tool, and its item id is kept as the
 * current colour. Canvas touches arrive through OnNotify and move the tool. When a touch ends, the
 * stroke is credited to that colour and OnUpdate glides the tool back to its anchor.
 */
#include "activities_creative/coloring/coloring_step_view.h"

#include "activities_creative/coloring/coloring_canvas.h"
#include "activities_creative/coloring/coloring_step.h"
#include "activities_creative/coloring/coloring_step_component.h"
#include "activities_creative/coloring/coloring_tool.h"
#include "activities_creative/coloring/coloring_tool_grip.h"
#include "core/loader/game_asset_loader.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "goals/achievements/achievement.h"
#include "input_ui/touch/touch_manager.h"
#include "input_ui/touch/touchable_component.h"
#include "recipe_engine/step_flows/game_flow.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/scroller/item_container.h"
#include "trays/step_tray/tray_controller.h"

#include <glm/common.hpp>

using TouchState = TouchableComponent::TouchableComponentState;

namespace {

/// Every colouring area of the step takes up the colour of the pastille.
void ShowPastilleInAreas(const std::vector<Ref<StepComponent>>& components,
                         const ColoringStepScrollDataItem& pastille) {
    for (const Ref<StepComponent>& component : components) {
        // The cast gives null for an empty reference as well as for other component types, so both
        // are skipped.
        if (auto* area = dynamic_cast<ColoringStepComponent*>(component.Get())) {
            area->OnPastilleChanged(pastille);
        }
    }
}

} // namespace

ColoringStep* ColoringStepView::GetStep() const {
    return dynamic_cast<ColoringStep*>(StepView::GetStep());
}

void ColoringStepView::Describe(Fields& fields) {
    StepView::Describe(fields);
    fields.Add("m_ResetToolWhenOutOfZone", m_ResetToolWhenOutOfZone);
    fields.Add("m_ResetMargin", m_ResetMargin);
    fields.Add("m_ToolAnchor", m_ToolAnchor);
}

// Loading and leaving.

void ColoringStepView::LoadStep() {
    StepView::LoadStep();
    RegisterCanvas();
    LoadColoringTool();
}

void ColoringStepView::OnViewOpened() {
    StepView::OnViewOpened();
    OpenTrays();
    ActivateCanvas();
    // Comes after LoadStep has filled the canvas list and tried to load the tool. With no tool or
    // no grip on it, nothing is shared.
    ShareCanvasesWithTool();
}

void ColoringStepView::OnStepChanged() {
    StepView::OnStepChanged();
    DisableCanvas();
}

void ColoringStepView::OnDestroy() {
    StepView::OnDestroy();
    UnregisterCanvas();
}

void ColoringStepView::RegisterCanvas() {
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (!component) {
            continue;
        }
        // Takes at most one canvas from each component, searching its children too. The list built
        // here also serves the tool's grip and the zone test.
        if (auto* canvas = component->Owner().GetComponentInChildren<ColoringCanvas>(true)) {
            m_ColoringCanvases.emplace_back(canvas);
            canvas->RegisterObserver(*this);
        }
    }
}

void ColoringStepView::UnregisterCanvas() {
    for (const Ref<ColoringCanvas>& canvas : m_ColoringCanvases) {
        if (canvas) {
            canvas->UnregisterObserver(*this);
        }
    }
}

void ColoringStepView::LoadColoringTool() {
    const ColoringStep* step = GetStep();
    // A tool that is already loaded is kept, so this can be called freely. After a failed load the
    // next pastille tries again through UpdateToolProperties.
    if (m_ColoringTool || step == nullptr) {
        return;
    }
    m_ColoringTool = GameAssetLoader::LoadAssetItem<ColoringTool>(step->ToolTemplatePath(), COLORING_TOOLS_FOLDER);
    if (!m_ColoringTool) {
        return;
    }
    Transform& tool = m_ColoringTool->Owner().GetTransform();
    // Parented first, because the local scale set below is relative to the view. Without an anchor
    // the tool keeps the position and scale it was loaded with.
    m_ColoringTool->Owner().SetParent(&Owner());
    if (m_ToolAnchor) {
        tool.SetPosition(m_ToolAnchor->GetTransform().Position());
        tool.SetLocalScale(m_ToolAnchor->GetTransform().LocalScale());
    }
}

void ColoringStepView::ShareCanvasesWithTool() {
    if (!m_ColoringTool) {
        return;
    }
    if (auto* grip = m_ColoringTool->Owner().GetComponentInChildren<ColoringToolGrip>(true)) {
        grip->SetCanvases(m_ColoringCanvases);
    }
}

void ColoringStepView::ActivateCanvas() {
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (auto* area = dynamic_cast<ColoringStepComponent*>(component.Get())) {
            area->ActivateCanvas();
        }
    }
}

void ColoringStepView::DisableCanvas() {
    for (const Ref<StepComponent>& component : m_StepComponents) {
        if (auto* area = dynamic_cast<ColoringStepComponent*>(component.Get())) {
            area->DisableCanvas();
        }
    }
}

// Pastilles.

void ColoringStepView::OnPastilleSelected(ItemContainer& itemContainer) {
    StepView::OnPastilleSelected(itemContainer);
    GameFlow* flow = StepManager::IsInstanceNull() ? nullptr : StepManager::Instance().GetGameFlow();
    const Achievement* achievement = flow != nullptr ? flow->CurrentAchievement() : nullptr;
    // Once the child picks an item the current achievement asks for, the tray need not pulse any
    // longer. This stands before the pastille cast, so it also applies to items that carry no
    // coloring data.
    if (achievement != nullptr && GetStep() != nullptr &&
        achievement->ContainsRequirement(itemContainer.m_ItemId, GetStep()->AchievementRequirementType())) {
        if (TrayController* tray = RetrieveSelectionTray()) {
            tray->StopPulsingItems();
        }
    }
    const auto* pastille = dynamic_cast<const ColoringStepScrollDataItem*>(itemContainer.GetScrollDataItem());
    if (pastille == nullptr) {
        return;
    }
    ShowPastilleInAreas(m_StepComponents, *pastille);
    UpdateToolProperties(*pastille);
    if (TrayController* tray = RetrieveSelectionTray()) {
        tray->HighlightItem(pastille->ItemId());
    }
    // Set before the event is sent, so a listener that asks for CurrentColor() gets the new one.
    m_CurrentColor = pastille->ItemId();
    SendEvent(COLOR_SELECTED_EVENT);
}

void ColoringStepView::OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {
    StepView::OnItemSelected(trayName, itemContainer);
    const auto* pastille = dynamic_cast<const ColoringStepScrollDataItem*>(itemContainer.GetScrollDataItem());
    if (pastille == nullptr) {
        return;
    }
    // Unlike OnPastilleSelected, this path leaves the tool and the tray highlight as they are and
    // sends no event.
    ShowPastilleInAreas(m_StepComponents, *pastille);
    m_CurrentColor = pastille->ItemId();
}

void ColoringStepView::UpdateToolProperties(const ColoringStepScrollDataItem& pastille) {
    LoadColoringTool();
    if (m_ColoringTool) {
        m_ColoringTool->SetToolProperties(pastille);
    }
}

// Painting.

void ColoringStepView::OnNotify(ISubject& sender, const Boxed& args) {
    StepView::OnNotify(sender, args);
    auto* canvas = dynamic_cast<ColoringCanvas*>(&sender);
    const auto* state = args.TryAs<TouchState>();
    // Other senders, and canvas messages that carry no touch state, are left to the base class.
    if (canvas == nullptr || state == nullptr) {
        return;
    }
    switch (*state) {
    case TouchState::TouchBegan:
        OnCanvasTouchBegan(*canvas);
        break;
    case TouchState::TouchMoved:
        OnCanvasTouchMoved(*canvas);
        break;
    case TouchState::TouchEnded:
        OnCanvasTouchEnded(*canvas);
        break;
    default:
        break;
    }
}

Vector3 ColoringStepView::CalculateToolPositionOnScreen(Vector3 touchPosition) const {
    // The tool follows the finger in x and y but keeps the anchor's depth. A touch at (120, 40, 5)
    // with the anchor at z = -10 puts it at (120, 40, -10).
    const float depth = m_ToolAnchor ? m_ToolAnchor->GetTransform().Position().z : touchPosition.z;
    return {touchPosition.x, touchPosition.y, depth};
}

void ColoringStepView::OnCanvasTouchBegan(ColoringCanvas& canvas) {
    if (m_ColoringTool) {
        m_ColoringTool->Owner().GetTransform().SetPosition(CalculateToolPositionOnScreen(canvas.TouchPosition()));
        // Ends a glide still under way, or OnUpdate would pull the tool from the finger towards
        // its anchor.
        m_IsToolReturning = false;
        m_ColoringTool->StartUsingTool();
    }
    SendEvent(COLORING_STARTED_EVENT);
}

void ColoringStepView::OnCanvasTouchMoved(ColoringCanvas& canvas) {
    if (!m_ColoringTool) {
        return;
    }
    const Vector3 position = CalculateToolPositionOnScreen(canvas.TouchPosition());
    m_ColoringTool->Owner().GetTransform().SetPosition(position);
    // Leaving the widened zones cancels every touch, not just the one on this canvas. The test
    // uses the tool's position, whose x and y are those of the finger.
    if (m_ResetToolWhenOutOfZone && !IsInsideAnyCanvasZone(position)) {
        TouchManager::Instance().CancelAllTouches();
    }
}

void ColoringStepView::OnCanvasTouchEnded(ColoringCanvas& canvas) {
    if (m_ColoringTool) {
        m_ColoringTool->StopUsingTool();
        m_IsToolReturning = true;
        // Each glide starts from zero, so one cut short by a new stroke does not pass on its
        // progress.
        m_ReturnRatio = 0.0f;
        // The colour is empty until a pastille is chosen, and such a stroke adds nothing to the
        // step. The amount is 1 however long the stroke was.
        if (!m_CurrentColor.empty() && !StepManager::IsInstanceNull()) {
            if (Step* current = StepManager::Instance().GetCurrentStep()) {
                current->AddItem(m_CurrentColor, 1.0f);
            }
        }
    }
    // Sent even without a tool, as the start event is, so listeners get both.
    SendEvent(COLORING_ENDED_EVENT);
}

bool ColoringStepView::IsInsideAnyCanvasZone(Vector3 point) const {
    for (const Ref<ColoringCanvas>& canvas : m_ColoringCanvases) {
        // A disabled canvas, or one without a collider, does not count as a zone. If none
        // qualifies, the answer is false for every point.
        if (!canvas || !canvas->IsEnabled()) {
            continue;
        }
        const auto* collider = canvas->GetComponent<Collider>();
        if (collider == nullptr) {
            continue;
        }
        const Bounds bounds = collider->WorldBounds();
        const Vector3 low = bounds.Min() - Vector3(m_ResetMargin);
        const Vector3 high = bounds.Max() + Vector3(m_ResetMargin);
        // Depth is ignored and the limits are exclusive. A collider from x = -100 to 100 with a
        // margin of 50 accepts 149 but not 150.
        if (point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y) {
            return true;
        }
    }
    return false;
}

// The glide home.

void ColoringStepView::OnUpdate() {
    StepView::OnUpdate();
    if (m_IsToolReturning) {
        UpdateToolPosition();
    }
}

void ColoringStepView::UpdateToolPosition() {
    m_ReturnRatio += Time::Delta();
    // The ratio is capped at 1, so the last step lands exactly on the anchor. The flag is cleared
    // here, before the check below, so the glide also ends when there is no tool or anchor.
    if (m_ReturnRatio >= 1.0f) {
        m_ReturnRatio = 1.0f;
        m_IsToolReturning = false;
    }
    if (!m_ToolAnchor || !m_ColoringTool) {
        return;
    }
    Transform& tool = m_ColoringTool->Owner().GetTransform();
    // Mixes from the tool's present position, not from where the glide began, so the steps
    // compound. With frames of 0.1 the first covers a tenth of the way and the second a fifth of
    // the rest, leaving 0.9 * 0.8 = 0.72 of the distance.
    tool.SetPosition(glm::mix(tool.Position(), m_ToolAnchor->GetTransform().Position(), m_ReturnRatio));
}
