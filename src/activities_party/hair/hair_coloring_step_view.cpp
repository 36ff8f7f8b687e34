/*
 * Opens the colouring step on the hair component that the persistent character already carries,
 * and turns its streak canvases into the canvases of this view. Colours arrive from a tray
 * pastille or from the colour wheel, and both end in ChooseStreakColor, which gives the same
 * colour to the streaks and to the tool. The component reports completion through OnNotify, which
 * brings up the Next button.
 */
#include "activities_party/hair/hair_coloring_step_view.h"

#include "activities_party/hair/custom_coloring_tool.h"
#include "activities_party/hair/hair_coloring_canvas.h"
#include "activities_party/hair/hair_customization_component.h"
#include "engine/base/log.h"
#include "flow/minigames/minigame_manager.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/colors/color_wheel.h"
#include "trays/scroller/item_container.h"

namespace {

constexpr const char* HAIR_ACCESSORY = "Hair";

/// The hair component of the child, which the styling step left on the persistent puppet.
HairCustomizationComponent* FindHairComponent() {
    if (StepManager::IsInstanceNull()) {
        return nullptr;
    }
    StepItem* character = StepManager::Instance().GetMainActivePersistentObject();
    if (character == nullptr) {
        return nullptr;
    }
    // The components are keyed by character and accessory, so a character id of \"Kirsa\" is
    // looked up as \"KirsaHair\".
    const std::string id = MinigameManager::Instance().CurrentCharacterEntityId() + HAIR_ACCESSORY;
    const auto& components = character->Components();
    if (!components.contains(id)) {
        return nullptr;
    }
    // One id can hold several components; the first that really is a hair component is taken.
    for (const Ref<StepComponent>& component : components.at(id)) {
        if (auto* hair = dynamic_cast<HairCustomizationComponent*>(component.Get())) {
            return hair;
        }
    }
    return nullptr;
}

} // namespace

void HairColoringStepView::LoadStep() {
    // The rename comes before the base loads the step, which then sees the character's own id.
    // Only the bare name matches, so loading again cannot prefix it twice.
    if (m_Step && m_Step->CurrentComponentType() == HAIR_ACCESSORY) {
        m_Step->SetCurrentComponentType(MinigameManager::Instance().CurrentCharacterEntityId() + HAIR_ACCESSORY);
    }
    ColoringStepView::LoadStep();
}

void HairColoringStepView::OnViewOpened() {
    ColoringStepView::OnViewOpened();
    OpenTrays();
    m_CharacterComponent = FindHairComponent();
    if (!m_CharacterComponent) {
        // Nothing here to colour, and nothing else would show the way out.
        Log::Error("{}: the child on screen has no hair component {} to colour", Owner().Path(),
                   MinigameManager::Instance().CurrentCharacterEntityId() + HAIR_ACCESSORY);
        ShowNextButton();
        return;
    }
    // The worn theme is applied again before InitStreaks, because InitStreaks builds its canvases
    // from the parts that were last activated.
    m_CharacterComponent->SwapCharacterTheme(m_CharacterComponent->CurrentTheme(), HAIR_ACCESSORY);
    m_CharacterComponent->RegisterObserver(*this);
    m_CharacterComponent->InitStreaks();
    // The canvases exist only after InitStreaks, so sharing, enabling and colouring them must all
    // follow it.
    RegisterStreakCanvas();
    m_CharacterComponent->ActivateCanvas();
    const auto* tool = dynamic_cast<CustomColoringTool*>(m_ColoringTool.Get());
    // Gives the streaks the brush's present colour, so painting can start before any pastille is
    // chosen; white stands in when the tool is of another type.
    m_CharacterComponent->SetStreakColor(tool != nullptr ? tool->SelectedColor() : Color::WHITE);
    // A hairstyle without streaks has nothing to fill, and would keep the child here for good.
    if (m_CharacterComponent->AllCanvas().empty()) {
        ShowNextButton();
    }
}

void HairColoringStepView::RegisterStreakCanvas() {
    // The old canvases are released while the list still names them; once it is cleared they could
    // no longer be reached from here.
    UnregisterCanvas();
    m_ColoringCanvases.clear();
    for (const Ref<HairColoringCanvas>& canvas : m_CharacterComponent->AllCanvas()) {
        if (canvas) {
            m_ColoringCanvases.emplace_back(canvas.Get());
            canvas->RegisterObserver(*this);
        }
    }
    // The tool receives the list only after it has been refilled.
    ShareCanvasesWithTool();
}

void HairColoringStepView::OnPastilleSelected(ItemContainer& itemContainer) {
    ColoringStepView::OnPastilleSelected(itemContainer);
    if (m_ColoringTool) {
        // The tool's object is switched on before the colour is passed to it.
        m_ColoringTool->Owner().SetActive(true);
    }
    if (const auto* colorItem = dynamic_cast<const ColorScrollDataItem*>(itemContainer.GetScrollDataItem())) {
        ChooseStreakColor(colorItem->GetColor());
    }
}

void HairColoringStepView::ChooseStreakColor(const Color& color) {
    if (m_CharacterComponent) {
        m_CharacterComponent->SetStreakColor(color);
    }
    if (m_ColoringTool) {
        m_ColoringTool->SetColor(color);
    }
    if (!m_CharacterComponent || !m_CharacterComponent->AllCanvas().empty()) {
        HideNextButton();
    }
}

void HairColoringStepView::OnNotify(ISubject& sender, const Boxed& args) {
    ColoringStepView::OnNotify(sender, args);
    if (dynamic_cast<ColorWheel*>(&sender) != nullptr) {
        if (const auto* item = args.Object<ColorScrollDataItem>()) {
            ChooseStreakColor(item->GetColor());
        }
        // A notification from the wheel ends here even when it carries no colour item.
        return;
    }
    const auto* action = args.TryAs<HairCustomizationComponent::eHairStreaksActions>();
    // The cast brings both sides to the same base type, so the comparison is between addresses of
    // the same subobject. A completion sent by anything but this component is ignored.
    if (m_CharacterComponent && &sender == static_cast<ISubject*>(m_CharacterComponent.Get()) && action != nullptr &&
        *action == HairCustomizationComponent::eHairStreaksActions::COLOR_COMPLETED) {
        ShowNextButton();
    }
}
