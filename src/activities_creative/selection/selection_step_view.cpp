/*
 * Turns tray taps and drops into items on anchors and records each choice in the step's parameter
 * table. A tap picks its anchor with FindAvailableComponent, a drop with CheckAndSetOverAnchor;
 * both then run OnItemDroppedOverContainer, ApplySelection, PlaceItem and OnItemSetToAnchor. An
 * anchor's place in Anchors() is also its index in the choices list, so the two must keep the same
 * order. RegisterStartingItems builds that list when the view opens.
 */
#include "activities_creative/selection/selection_step_view.h"

#include "activities_creative/selection/selection_loading.h"
#include "activities_creative/selection/selection_step.h"
#include "activities_creative/selection/selection_step_component.h"
#include "engine/math/bounds.h"
#include "engine/physics/colliders_3d.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/step_tray/tray_controller.h"

#include <algorithm>

SelectionStep* SelectionStepView::GetStep() const {
    return dynamic_cast<SelectionStep*>(StepView::GetStep());
}

std::vector<SelectionStepComponent*> SelectionStepView::Anchors() const {
    std::vector<SelectionStepComponent*> anchors;
    for (const Ref<StepComponent>& component : m_StepComponents) {
        // A component that is no anchor stays as a null entry, so that the indices match
        // m_StepComponents; callers must check for null.
        anchors.push_back(component ? dynamic_cast<SelectionStepComponent*>(component.Get()) : nullptr);
    }
    return anchors;
}

void SelectionStepView::OnDestroy() {
    StepView::OnDestroy();
}

void SelectionStepView::OnViewOpened() {
    StepView::OnViewOpened();
    OpenTrays();
    RegisterStartingItems();
    ActivateStepComponents(true);
}

void SelectionStepView::Reset() {
    StepView::Reset();
    const SelectionStep* step = GetStep();
    if (step != nullptr && step->RemoveItemsOnReset()) {
        for (SelectionStepComponent* anchor : Anchors()) {
            if (anchor != nullptr) {
                anchor->RemoveItem();
            }
        }
    }
    // Back to the first anchor, so that replacing on full anchors starts over in order.
    m_AnchorCursor = 0;
}

void SelectionStepView::OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) {
    OnItemDroppedOverContainer(itemContainer, FindAvailableComponent());
}

void SelectionStepView::OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) {
    if (CheckAndSetOverAnchor(itemContainer)) {
        return;
    }
    TrayController* tray = RetrieveSelectionTray();
    const SelectionStep* step = GetStep();
    if (tray != nullptr && step != nullptr) {
        // The drop missed every anchor, so the tray shows the last recorded choice again.
        tray->HighlightItem(step->LastSelectedItem());
    }
    SendEvent(ITEM_OUT_OF_ZONE_EVENT);
}

// Takes over `item`: it ends up under the anchor or is destroyed. A null item has two meanings,
// told apart by the id: the clear entry empties the anchor, while any other id means that loading
// failed.
void SelectionStepView::PlaceItem(ScrollDataItem& dataItem, SceneObject* item, SelectionStepComponent* anchor) {
    if (anchor == nullptr) {
        // Nothing will hold it, and it must not stay loose in the scene.
        Destroy(item);
        return;
    }
    const std::string id = dataItem.ItemId();
    if (item != nullptr) {
        anchor->SetItem(id, item);
    } else if (id == CLEAR_ITEM_ID) {
        anchor->RemoveItem();
    } else {
        // The loader has said what was missing; the anchor did not change, so neither does the choice.
        return;
    }
    OnItemSetToAnchor(id, FindIndexOfComponent(anchor));
}

// Gives the table's own list, not a copy: OnItemSetToAnchor writes its entry through the returned
// pointer.
ListPtr SelectionStepView::ChoicesList() const {
    const Step* step = StepView::GetStep();
    if (step == nullptr || !step->StepParameters()) {
        return nullptr;
    }
    const Boxed* entry = TableView(step->StepParameters()).Find(step->CurrentComponentType());
    return entry != nullptr ? entry->List() : nullptr;
}

void SelectionStepView::OnItemSetToAnchor(const std::string& itemId, int anchorIndex) {
    SelectionStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    // The anchor has already changed by now, so this counts the item just placed, or the gap just
    // cleared.
    if (AreAnchorsFull()) {
        ShowNextButton();
    }
    ListPtr choices = ChoicesList();
    const std::string recorded = itemId == CLEAR_ITEM_ID ? std::string() : itemId;
    if (!choices) {
        // A list that was cleared or never made holds an empty text for each anchor, so that the index lands.
        if (!step->StepParameters()) {
            step->SetStepParameters(MakeTable());
        }
        choices = MakeList();
        step->StepParameters()->Set(step->CurrentComponentType(), choices);
    }
    // Covers both the index and all anchors. With three anchors, an empty list and index 1, this
    // is max(2, 3) = 3: the list grows to three empty texts and the second then takes the id.
    const auto wanted = static_cast<size_t>(std::max<int>(anchorIndex + 1, static_cast<int>(Anchors().size())));
    if (choices->size() < wanted) {
        choices->resize(wanted, Boxed(std::string()));
    }
    (*choices)[anchorIndex] = Boxed(recorded);
    // Unlike the list, which holds an empty text for a cleared anchor, this keeps the clear id
    // itself, so that the tray can highlight that entry.
    step->SetLastSelectedItem(itemId);
}

// The first free anchor wins. Once all are taken, m_AnchorCursor goes round them, so that
// successive taps replace items in turn: with three full anchors the picks are 0, 1, 2 and then 0
// again. The result can be null, with no anchors or when the cursor meets a null entry; PlaceItem
// deals with that.
SelectionStepComponent* SelectionStepView::FindAvailableComponent() {
    const std::vector<SelectionStepComponent*> anchors = Anchors();
    if (anchors.empty()) {
        return nullptr;
    }
    for (SelectionStepComponent* anchor : anchors) {
        if (anchor != nullptr && anchor->IsAvailable()) {
            return anchor;
        }
    }
    if (m_AnchorCursor >= static_cast<int>(anchors.size())) {
        m_AnchorCursor = 0;
    }
    return anchors[m_AnchorCursor++];
}

// Null entries do not count, and a view without anchors is full.
bool SelectionStepView::AreAnchorsFull() const {
    for (const SelectionStepComponent* anchor : Anchors()) {
        if (anchor != nullptr && anchor->IsAvailable()) {
            return false;
        }
    }
    return true;
}

SceneObject* SelectionStepView::LoadItem(const std::string& itemName) {
    const SelectionStep* step = GetStep();
    // The clear entry has nothing to load; its null result lets PlaceItem empty the anchor.
    if (step == nullptr || itemName.empty() || itemName == CLEAR_ITEM_ID) {
        return nullptr;
    }
    return SelectionLoading::LoadItem(step->ItemType(), itemName, step->ItemTemplatePath());
}

bool SelectionStepView::CheckAndSetOverAnchor(ItemContainer& itemContainer) {
    for (SelectionStepComponent* anchor : Anchors()) {
        if (anchor == nullptr || anchor->DragZone() == nullptr) {
            continue;
        }
        Vector3 point = itemContainer.Owner().GetTransform().Position();
        // The anchor's depth replaces the item's, so that a tray item drawn nearer or farther can
        // still hit: (2, 3, -5) over an anchor at depth 10 is tested as (2, 3, 10). Where zones
        // overlap, the first anchor in the list takes the item.
        point.z = anchor->Owner().GetTransform().Position().z;
        if (anchor->DragZone()->WorldBounds().Contains(point)) {
            OnItemDroppedOverContainer(itemContainer, anchor);
            return true;
        }
    }
    return false;
}

void SelectionStepView::OnItemDroppedOverContainer(ItemContainer& itemContainer, SelectionStepComponent* anchor) {
    const Step* step = StepView::GetStep();
    // Sent before the item is loaded or placed, so this event does not tell that the anchor has
    // changed.
    SendEvent(ITEM_SELECTED_EVENT, step != nullptr ? Boxed(step->CurrentComponentType()) : Boxed());
    ApplySelection(itemContainer, anchor);
}

void SelectionStepView::RegisterStartingItems() {
    Step* step = StepView::GetStep();
    if (step == nullptr) {
        return;
    }
    if (!step->StepParameters()) {
        step->SetStepParameters(MakeTable());
    }
    // One entry for each anchor, anew each time the view opens: choices left from an earlier visit would otherwise
    // stay and answer a later step's requirement.
    ListPtr choices = MakeList();
    for (const SelectionStepComponent* anchor : Anchors()) {
        // An anchor may already hold an item here, for example one taken over by Copy, and its id
        // then counts as a choice.
        choices->emplace_back(anchor != nullptr ? anchor->ItemId() : std::string());
    }
    step->StepParameters()->Set(step->CurrentComponentType(), choices);
}

// Gives 0 for a null or unknown anchor as well, which cannot be told from the first one; pass an
// anchor taken from Anchors().
int SelectionStepView::FindIndexOfComponent(const SelectionStepComponent* anchor) const {
    const std::vector<SelectionStepComponent*> anchors = Anchors();
    const auto found = std::find(anchors.begin(), anchors.end(), anchor);
    return found != anchors.end() && anchor != nullptr ? static_cast<int>(found - anchors.begin()) : 0;
}

void SelectionStepView::ApplySelection(ItemContainer& itemContainer, SelectionStepComponent* anchor) {
    ScrollDataItem* dataItem = itemContainer.GetScrollDataItem();
    if (dataItem == nullptr) {
        return;
    }
    // PlaceItem now owns the loaded item, so it must not be used here afterwards.
    PlaceItem(*dataItem, LoadItem(dataItem->ItemId()), anchor);
    if (TrayController* tray = RetrieveSelectionTray()) {
        tray->OnItemSuccessfullySelected(itemContainer.m_ItemId);
    }
}
