/*
 * Puts the items chosen in the tray onto the scene's anchors and keeps the step, the item counts
 * and the recipe manager in line with them. Anchors are gathered when the item display starts, or
 * at step start if none were found by then. The tray reports taps and drops to this view; both
 * paths pick an anchor and end in LoadAndPlaceItem, which swaps out the old item and calls
 * OnItemSetToAnchor. That records the selection and shows the next button once no listed anchor is
 * available.
 */
#include "steps_preparation/adding/add_to_anchors_step_view.h"

#include "audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/add_to_anchors_scene_setup.h"
#include "steps_preparation/adding/recipe_item_anchor.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/scroller/item_container.h"

namespace {

/// The loaded item's component of the step's class, or the object itself without a class.
Referable* ItemOfType(SceneObject& object, const std::type_info* itemType) {
    if (itemType == nullptr) {
        return &object;
    }
    // typeid compares the exact class, so a component of a class derived from the step's item type
    // does not match.
    for (Component* component : object.GetComponents<Component>()) {
        if (typeid(*component) == *itemType) {
            return component;
        }
    }
    return nullptr;
}

} // namespace

void AddToAnchorsStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_RandomItemSetSFX", m_RandomItemSetSFX);
}

// Null when the base view's step is missing or of another class.
AddToAnchorsRecipeStep* AddToAnchorsStepView::GetStep() const {
    return dynamic_cast<AddToAnchorsRecipeStep*>(RecipeStepView::GetStep());
}

AddToAnchorsSceneSetup* AddToAnchorsStepView::CustomSceneSetup() const {
    return dynamic_cast<AddToAnchorsSceneSetup*>(GetSceneSetup());
}

void AddToAnchorsStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    const AddToAnchorsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    RecipeItem* container =
        RecipeManager::Instance().GetRecipeItem(step->RetrieveComponentIDByTag(ANCHOR_CONTAINER_TAG));
    const AddToAnchorsSceneSetup* setup = CustomSceneSetup();
    // The container is placed only when the recipe manager has it and the scene setup names an
    // anchor; otherwise the step goes on without placing it here.
    if (container != nullptr && setup != nullptr && setup->AnchorContainerAnchor() != nullptr) {
        const Transform& anchor = *setup->AnchorContainerAnchor();
        RegisterRecipeItem(*container, anchor.Position(), anchor.LocalScale(), true, true);
    }
}

void AddToAnchorsStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (m_TrayController) {
        // Without this the tray's taps and drops would not reach this view.
        m_TrayController->SetTrayListener(this);
    }
}

void AddToAnchorsStepView::OnItemDisplayStarted() {
    RecipeStepView::OnItemDisplayStarted();
    FindAnchors();
}

void AddToAnchorsStepView::FindAnchors() {
    const AddToAnchorsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return;
    }
    // The order in which the scene search returns the anchors becomes the order in which taps fill
    // them.
    for (RecipeItemAnchor* anchor : Scenes::FindComponents<RecipeItemAnchor>()) {
        // The search can come twice: each anchor is listed once.
        const bool isListed = std::ranges::find(m_Anchors, anchor, &Ref<RecipeItemAnchor>::Get) != m_Anchors.end();
        if (anchor->AnchorType() == step->AnchorType() && !isListed) {
            m_Anchors.emplace_back(anchor);
        }
    }
}

void AddToAnchorsStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // With no step item the positioner never reports a display start.
    if (m_Anchors.empty()) {
        FindAnchors();
    }
    if (m_TrayController) {
        m_TrayController->OpenTray();
    } else {
        Log::Error("{}: m_TrayController is null.", Owner().Name());
    }
    if (AddToAnchorsRecipeStep* step = GetStep()) {
        step->SetCurrentPromptKey(CHOOSE);
    }
    ResumePrompt();
}

void AddToAnchorsStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    const AddToAnchorsRecipeStep* step = GetStep();
    // With one item for all anchors a tap fills the whole list at once; otherwise it fills a
    // single anchor. A missing step takes the second branch and ends at the check in
    // LoadAndPlaceItem.
    if (step != nullptr && step->UseSameItemForAllAnchors()) {
        AddToAllAnchors(itemContainer);
    } else {
        LoadAndPlaceItem(itemContainer, FindAvailableAnchor());
    }
    ResumePrompt();
}

void AddToAnchorsStepView::OnItemTouchDrop(ItemContainer& itemContainer) {
    // A drop that misses the anchors changes nothing on them, so the tray's highlight goes back to
    // the item selected last.
    if (!CheckAndSetOverAnchor(itemContainer) && m_TrayController && GetStep() != nullptr) {
        m_TrayController->HighlightItem(GetStep()->SelectedItem());
    }
    ResumePrompt();
}

bool AddToAnchorsStepView::CheckAndSetOverAnchor(const ItemContainer& itemContainer) {
    const Vector3 dropped = itemContainer.GetTransform().Position();
    for (const Ref<RecipeItemAnchor>& anchor : m_Anchors) {
        const BoxCollider* collider = anchor ? anchor->Owner().GetComponent<BoxCollider>() : nullptr;
        if (collider == nullptr) {
            continue;
        }
        // The anchor's own z replaces the dropped item's, so only x and y decide a hit; an item
        // dragged at another depth than the anchors would otherwise miss. With an anchor at z 5, a
        // drop at (2, 3, -10) is tested as (2, 3, 5).
        const Vector3 point(dropped.x, dropped.y, anchor->GetTransform().Position().z);
        // Where colliders overlap, the first listed anchor gets the item, whether or not it is
        // already filled.
        if (collider->WorldBounds().Contains(point)) {
            LoadAndPlaceItem(itemContainer, anchor.Get());
            return true;
        }
    }
    return false;
}

// Prefers a free anchor. When all are filled it walks through the list by m_CurrentAnchorId, so
// repeated taps replace items in turn: with three filled anchors and an index of 0, the taps go to
// anchors 0, 1, 2 and then 0 again.
RecipeItemAnchor* AddToAnchorsStepView::FindAvailableAnchor() {
    for (const Ref<RecipeItemAnchor>& anchor : m_Anchors) {
        if (anchor && anchor->IsAvailable()) {
            return anchor.Get();
        }
    }
    if (m_Anchors.empty()) {
        return nullptr;
    }
    // After the last anchor was handed out the index is one past the end, where at() would throw
    // without this wrap.
    if (m_CurrentAnchorId >= static_cast<int>(m_Anchors.size())) {
        m_CurrentAnchorId = 0;
    }
    return m_Anchors.at(m_CurrentAnchorId++).Get();
}

// Loads and places the item once per anchor, so with three anchors it is added three times and its
// sound is requested three times.
void AddToAnchorsStepView::AddToAllAnchors(const ItemContainer& itemContainer) {
    for (const Ref<RecipeItemAnchor>& anchor : m_Anchors) {
        if (anchor) {
            LoadAndPlaceItem(itemContainer, anchor.Get());
        }
    }
}

// An anchor whose reference is null counts as not available, and an empty list counts as full.
bool AddToAnchorsStepView::AreAnchorsFull() const {
    return std::ranges::none_of(m_Anchors,
                                [](const Ref<RecipeItemAnchor>& anchor) { return anchor && anchor->IsAvailable(); });
}

Referable* AddToAnchorsStepView::LoadItem(const std::string& itemName) {
    const AddToAnchorsRecipeStep* step = GetStep();
    if (itemName.empty() || step == nullptr) {
        return nullptr;
    }
    // The item type's name serves as the folder when the step gives no prefab path.
    const std::string folder = step->ItemPrefabPath().empty() ? step->ItemTypeName() : step->ItemPrefabPath();
    SceneObject* item = RecipeAssetsLoader::LoadAsset(itemName, folder);
    return item != nullptr ? ItemOfType(*item, step->ItemType()) : nullptr;
}

// Swaps an anchor's item for the chosen one. The old item goes before the new one is loaded, so a
// load that fails leaves the anchor empty, with nothing added or selected.
void AddToAnchorsStepView::LoadAndPlaceItem(const ItemContainer& itemContainer, RecipeItemAnchor* anchor) {
    AddToAnchorsRecipeStep* step = GetStep();
    if (anchor == nullptr || step == nullptr) {
        return;
    }
    const std::string id = itemContainer.m_ItemId;
    // Unregistering comes before the removal because it looks up the RecipeItem on the old object,
    // which anchor->RemoveItem destroys.
    if (step->AddToRecipeManager()) {
        UnregisterToRecipeManager(anchor->ItemId(), anchor->Item());
    }
    RemoveItem(anchor->ItemId(), 1);
    anchor->RemoveItem();
    Referable* item = LoadItem(id);
    if (item == nullptr) {
        return;
    }
    anchor->SetItem(id, *item);
    AddItem(id, 1);
    // Runs before the item is registered, so an override cannot count on finding it in the recipe
    // manager yet.
    OnItemSetToAnchor(id);
    if (step->AddToRecipeManager()) {
        RegisterToRecipeManager(id, *item);
    }
}

// Depending on the step's item type, the item is the RecipeItem itself or a scene object that may
// carry one; anything else is left unregistered.
void AddToAnchorsStepView::RegisterToRecipeManager(const std::string& id, Referable& item) {
    if (auto* recipeItem = dynamic_cast<RecipeItem*>(&item)) {
        RecipeManager::Instance().RegisterRecipeItem(id, *recipeItem);
    } else if (auto* object = dynamic_cast<SceneObject*>(&item)) {
        if (auto* found = object->GetComponent<RecipeItem>()) {
            RecipeManager::Instance().RegisterRecipeItem(id, *found);
        }
    }
}

void AddToAnchorsStepView::UnregisterToRecipeManager(const std::string& id, Referable* item) {
    // ItemObject turns either form of item into its scene object and passes null through, so an
    // empty anchor has nothing to unregister.
    const SceneObject* object = RecipeItemAnchor::ItemObject(item);
    const RecipeItem* recipeItem = object != nullptr ? object->GetComponent<RecipeItem>() : nullptr;
    if (recipeItem != nullptr) {
        RecipeManager::Instance().UnregisterRecipeItem(id, *recipeItem);
    }
}

void AddToAnchorsStepView::OnItemSetToAnchor(const std::string& itemID) {
    if (!m_RandomItemSetSFX.empty()) {
        AudioManager::Instance().PlayRandomSFX(m_RandomItemSetSFX);
    }
    // The step is used unchecked: LoadAndPlaceItem has already made sure of it, and any other
    // caller must do the same.
    GetStep()->SetSelectedItem(itemID);
    if (AreAnchorsFull()) {
        ShowNextButton();
    }
}

// Passes when there is no step or no request. Otherwise the step's selected item alone counts, not
// what each anchor holds: with "a" and "b" requested, selecting "b" last passes even if another
// anchor holds "c". An empty list of values never passes.
bool AddToAnchorsStepView::HasCompletedSpecialOrderRequest() {
    const AddToAnchorsRecipeStep* step = GetStep();
    if (step == nullptr) {
        return true;
    }
    const std::optional<std::vector<std::string>> values = GetSpecialOrderRequestValues();
    if (!values) {
        return true;
    }
    return std::ranges::find(*values, step->SelectedItem()) != values->end();
}

void AddToAnchorsStepView::OnStepFinish() {
    if (const AddToAnchorsRecipeStep* step = GetStep()) {
        // Sent ahead of the base class's own finish handling.
        SendEvent(EVENT_ANCHOR_ITEM_FINALIZED, step->SelectedItem());
    }
    RecipeStepView::OnStepFinish();
}

void AddToAnchorsStepView::Reset() {
    RecipeStepView::Reset();
    const AddToAnchorsRecipeStep* step = GetStep();
    if (step != nullptr && step->RemoveAnchorItemOnReset()) {
        // A reset can come before the display or the step start has listed the anchors.
        if (m_Anchors.empty()) {
            FindAnchors();
        }
        for (const Ref<RecipeItemAnchor>& anchor : m_Anchors) {
            if (anchor) {
                anchor->RemoveItem();
            }
        }
    }
    ResumePrompt();
    // Replacing filled anchors starts over at the first one.
    m_CurrentAnchorId = 0;
}

void AddToAnchorsStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    m_Anchors.clear();
}
