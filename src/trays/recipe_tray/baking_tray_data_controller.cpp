/*
 * Turns the current step's tray definition into a live list and drives the pulses on its items.
 * InitTrayData fetches the definition and opens list 0; LoadScrollData drops the old list,
 * instantiates the new template, fills it with the clear item, the named items and those an
 * earlier step added, then hands it to the scroller. The item loaders parent what they make to
 * m_ScrollData, so that field has to be set before they run. The pulse and highlight calls work on
 * whichever list is current and do nothing without one.
 */
#include "trays/recipe_tray/baking_tray_data_controller.h"

#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "flow/animation/hints/pulse_hint.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "trays/draggable/draggable_scroll_data_item.h"
#include "trays/recipe_tray/baking_in_game_scroll_data.h"
#include "trays/scroller/item_manager.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <fmt/format.h>

namespace {

/// The first active pulse on the picture or below it.
BakingPulseHint* HintOf(const ScrollDataItem& item) {
    if (!item.m_ToBeDisplayed) {
        return nullptr;
    }
    for (BakingPulseHint* hint : item.m_ToBeDisplayed->GetComponentsInChildren<BakingPulseHint>()) {
        if (hint->IsEnabled()) {
            return hint;
        }
    }
    return nullptr;
}

} // namespace

void BakingTrayDataController::Describe(Fields& fields) {
    TrayListController::Describe(fields);
    fields.Add("m_ItemManager", m_ItemManager);
}

ScrollItemController* BakingTrayDataController::GetScrollItemController() const {
    return m_ScrollItemController.As<ScrollItemController>();
}

bool BakingTrayDataController::IsClipped(const ScrollDataItem& item) const {
    return dynamic_cast<const DraggableScrollDataItem*>(&item) != nullptr;
}

void BakingTrayDataController::InitTrayData() {
    // With no manager or no current step, m_TrayData keeps what it had; if that is null,
    // LoadScrollData merely unloads.
    if (!RecipeManager::IsInstanceNull()) {
        if (const RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep()) {
            m_TrayData = step->GetBakingTrayData();
        }
    }
    // Read before LoadScrollData overwrites the padding, because it is the fallback for lists that
    // give no spacing of their own.
    if (m_ScrollItemController) {
        m_DefaultTraySpacing = m_ScrollItemController->FixedPadding();
    }
    LoadScrollData(0);
}

// The index counts lists in the map's TabOrder, not in file order. The pointer stays good for as
// long as m_TrayData holds the same tray.
const BakingStepScrollData* BakingTrayDataController::CurrentDefinition() const {
    if (!m_TrayData || m_ScrollDataIndex < 0 || m_ScrollDataIndex >= std::ssize(m_TrayData->ScrollDatas())) {
        return nullptr;
    }
    return &std::next(m_TrayData->ScrollDatas().begin(), m_ScrollDataIndex)->second;
}

void BakingTrayDataController::LoadScrollData(int index) {
    UnloadScrollData();
    // CurrentDefinition reads this index, so it is set first. An index out of range leaves the
    // tray unloaded.
    m_ScrollDataIndex = index;
    const BakingStepScrollData* definition = CurrentDefinition();
    if (definition == nullptr) {
        return;
    }
    if (m_ScrollItemController) {
        // Set again for each list, or the spacing of the previous tab would stay. A spacing of 1.2
        // is used as it is; 0 or less falls back to the default.
        m_ScrollItemController->SetFixedPadding(definition->Spacing() > 0.0f ? definition->Spacing()
                                                                             : m_DefaultTraySpacing);
    }
    auto* list = RecipeAssetsLoader::LoadAsset<ScrollData>(definition->ScrollDataTemplate(), SCROLLDATA_PATH_PREFIX);
    if (list == nullptr) {
        Deorvik::LogError("Could not load ScrollData named : " + definition->ScrollDataTemplate());
        return;
    }
    m_ScrollData = list;
    if (m_ItemManager && m_ScrollItemController) {
        m_ItemManager->m_ScrollData = list;
        m_ScrollItemController->RegisterObserver(m_ItemManager);
    }
    // The items go in before the list is initialized and given to the scroller, so that both work
    // on the full list.
    LoadScrollItems();
    RefreshAssetClipping(&list->Owner(), true);
    if (m_ScrollItemController) {
        m_ScrollItemController->Owner().SetActive(true);
    }
    if (m_ScrollTouchController) {
        m_ScrollTouchController->Owner().SetActive(true);
    }
    list->Owner().SetParent(&Owner(), false);
    list->Initialization(true);
    if (m_ScrollItemController) {
        m_ScrollItemController->SetScrollData(list);
    }
    if (ScrollItemController* scroller = GetScrollItemController()) {
        scroller->SetForceAlignToCenter(definition->CenteredTrayItems());
    }
    if (auto* inGame = dynamic_cast<BakingInGameScrollData*>(list)) {
        inGame->SetHighlightSelectedItem(definition->HightlightSelectedItem());
    }
}

void BakingTrayDataController::LoadScrollItems() {
    LoadClearItem();
    if (const BakingStepScrollData* definition = CurrentDefinition()) {
        LoadStaticScrollDataItems(*definition);
        LoadDynamicScrollDataItems(*definition);
    }
}

// The clear item takes the fixed CLEAR_ID and skips ScrollItemToScrollDataItem and UpdateItem, so
// it gets neither a numbered name nor a picture from the atlas.
void BakingTrayDataController::LoadClearItem() {
    const BakingStepScrollData* definition = CurrentDefinition();
    if (definition == nullptr || !definition->UseClearItem() || !m_ScrollData) {
        return;
    }
    if (auto* clear = RecipeAssetsLoader::LoadAsset<ScrollDataItem>(definition->ClearItemTemplate(),
                                                                    SCROLLDATA_ITEM_PATH_PREFIX)) {
        clear->SetItemId(CLEAR_ID);
        clear->Owner().SetParent(&m_ScrollData->Owner(), false);
    }
}

void BakingTrayDataController::LoadStaticScrollDataItems(const BakingStepScrollData& definition) {
    // Returning here also spares loading an atlas that no item would use.
    if (definition.ScrollItems().empty()) {
        return;
    }
    const AtlasPtr atlas = LoadIconAtlas(definition.IconAtlasPath());
    for (const BakingStepScrollData::sScrollItem& scrollItem : definition.ScrollItems()) {
        if (ScrollDataItem* item = ScrollItemToScrollDataItem(scrollItem, definition)) {
            UpdateItem(*item, atlas);
        }
    }
}

// Looks up the earlier step by name and, for each item added there, searches all of that step's
// lists. The quantity is not used: an item added three times still comes once for each entry that
// matches it.
void BakingTrayDataController::LoadDynamicScrollDataItems(const BakingStepScrollData& definition) {
    const RecipeStep* earlierStep = nullptr;
    if (!RecipeManager::IsInstanceNull() && RecipeManager::Instance().GetRecipe() != nullptr) {
        earlierStep = RecipeManager::Instance().GetRecipe()->GetRecipeStep(
            std::string_view(definition.LoadScrollDataFromItemsAddedInStep()));
    }
    if (earlierStep != nullptr && earlierStep->GetBakingTrayData() != nullptr) {
        const BakingTrayData& earlierTray = *earlierStep->GetBakingTrayData();
        for (const auto& [addedId, quantity] : earlierStep->AddedItems()) {
            for (const auto& [listId, earlier] : earlierTray.ScrollDatas()) {
                const std::vector<ScrollDataItem*> brought = PickDynamicItems(addedId, earlier);
                // Each list's atlas dresses only the items that list brought.
                const std::string& atlasName =
                    definition.IconAtlasPath().empty() ? earlier.IconAtlasPath() : definition.IconAtlasPath();
                // Without an atlas the brought items skip UpdateItem and stay as their template
                // made them.
                if (const AtlasPtr atlas = LoadIconAtlas(atlasName)) {
                    for (ScrollDataItem* item : brought) {
                        UpdateItem(*item, atlas);
                    }
                }
            }
        }
    }
    // Runs even when there is no earlier step, since the clear and static items parented before
    // this call have to be collected too.
    if (m_ScrollData) {
        m_ScrollData->FeedComponentList();
    }
}

// An earlier list is either spelled out as named items, which are made anew from its own item
// template, or exists only as a prefab, which is instantiated so that the matching items can be
// moved out of it.
std::vector<ScrollDataItem*> BakingTrayDataController::PickDynamicItems(const std::string& addedId,
                                                                        const BakingStepScrollData& earlier) {
    std::vector<ScrollDataItem*> brought;
    if (!earlier.ScrollItems().empty()) {
        for (const BakingStepScrollData::sScrollItem& scrollItem : earlier.ScrollItems()) {
            if (scrollItem.m_ItemId != addedId) {
                continue;
            }
            if (ScrollDataItem* item = ScrollItemToScrollDataItem(scrollItem, earlier)) {
                brought.push_back(item);
            }
        }
        return brought;
    }
    auto* instance = RecipeAssetsLoader::LoadAsset<ScrollData>(earlier.ScrollDataTemplate(), SCROLLDATA_PATH_PREFIX);
    if (instance == nullptr || !m_ScrollData) {
        return brought;
    }
    // ComponentList is read right after this, so the fresh instance has to collect its items
    // first.
    instance->FeedComponentList();
    for (ScrollDataItem* item : instance->ComponentList()) {
        if (item != nullptr && item->ItemId() == addedId) {
            // Moving the item under the current list is what lets it outlive the instance
            // destroyed below.
            item->Owner().SetParent(&m_ScrollData->Owner(), false);
            brought.push_back(item);
        }
    }
    // What the earlier list held beside the added items is of no use here.
    Destroy(&instance->Owner());
    return brought;
}

ScrollDataItem*
BakingTrayDataController::ScrollItemToScrollDataItem(const BakingStepScrollData::sScrollItem& scrollItem,
                                                     const BakingStepScrollData& definition) {
    auto* item =
        RecipeAssetsLoader::LoadAsset<ScrollDataItem>(definition.ScrollItemTemplate(), SCROLLDATA_ITEM_PATH_PREFIX);
    if (item == nullptr) {
        return nullptr;
    }
    if (m_ScrollData) {
        item->Owner().SetParent(&m_ScrollData->Owner(), false);
    }
    item->SetItemId(scrollItem.m_ItemId);
    const auto& items = definition.ScrollItems();
    // The position is that of the first equal entry, so equal entries share a number. The third
    // entry with ID "flour" is named "002_flour"; the zero padding keeps names in definition order
    // when sorted as text, up to 1000 entries.
    const auto position = std::ranges::find(items, scrollItem) - items.begin();
    item->Owner().SetName(fmt::format("{:03}_{}", position, scrollItem.m_ItemId));
    return item;
}

// Items that share the ID all pulse. An empty ID matches nothing, so with stopOthers set it stops
// the whole list; items without an enabled hint are passed over.
void BakingTrayDataController::PulseItem(const std::string& itemId, bool stopOthers) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        BakingPulseHint* hint = item != nullptr ? HintOf(*item) : nullptr;
        if (hint == nullptr) {
            continue;
        }
        if (!itemId.empty() && item->ItemId() == itemId) {
            hint->StartPulsing(true, false);
        } else if (stopOthers) {
            hint->StopPulsing(false);
        }
    }
}

void BakingTrayDataController::PulseRandomItem() {
    // The pick is turned into an ID, so other items with the same ID pulse along with it. With
    // nothing visible the current pulses are left alone.
    if (const ScrollDataItem* item = RandomVisibleItem()) {
        PulseItem(item->ItemId(), true);
    }
}

// The arguments go unchanged to each enabled hint, which decides for itself whether to stop.
void BakingTrayDataController::StopPulsingItems(bool forceStop, bool tapInput, const SceneObject* containerObject) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        if (BakingPulseHint* hint = item != nullptr ? HintOf(*item) : nullptr) {
            hint->StopPulsing(forceStop, tapInput, containerObject);
        }
    }
}

void BakingTrayDataController::HighlightItem(const std::string& itemId) {
    // Other kinds of list, and lists whose definition turned highlighting off in LoadScrollData,
    // ignore the call.
    auto* list = m_ScrollData.As<BakingInGameScrollData>();
    if (list != nullptr && list->HighlightSelectedItem()) {
        list->HighlightItem(itemId);
    }
}
