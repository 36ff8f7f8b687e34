/*
 * Builds the shown list from one definition at a time and applies highlights, pulses and colours
 * to its items. InitTrayData must run first: it copies the definitions, and LoadScrollData then
 * replaces the current list with the one at a given index. Item methods walk the live list in
 * m_ScrollData and do nothing while it is null. Highlighting also writes the chosen id into the
 * definition, which is how a selection outlives the list object that showed it.
 */
#include "trays/step_tray/tray_data_controller.h"

#include "core/loader/game_asset_loader.h"
#include "core/logging/deorvik.h"
#include "flow/animation/hints/pulse_hint.h"
#include "recipe_engine/step_flows/game_reward_item.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"
#include "trays/step_tray/in_game_scroll_data.h"

namespace {

// Null when the item has no picture or the picture carries no hint, so callers have to check the
// result.
PulseHint* HintOf(const ScrollDataItem& item) {
    return item.m_ToBeDisplayed ? item.m_ToBeDisplayed->GetComponentInChildren<PulseHint>() : nullptr;
}

GameRewardItem* RewardOf(const ScrollDataItem& item) {
    return item.m_ToBeDisplayed ? item.m_ToBeDisplayed->GetComponentInChildren<GameRewardItem>(true) : nullptr;
}

} // namespace

void TrayDataController::InitTrayData(TrayData::ScrollDataTable& scrollDatas) {
    m_StepScrollDatas = scrollDatas;
    // The padding must be read before the first load, since LoadScrollData overwrites it; read
    // later, one list's own spacing would become the default for the others.
    m_DefaultTraySpacing = m_ScrollItemController->FixedPadding();
    LoadScrollData(0);
}

StepScrollData* TrayDataController::GetCurrentScrollData() {
    if (m_ScrollDataIndex < 0 || m_ScrollDataIndex >= std::ssize(m_StepScrollDatas)) {
        return nullptr;
    }
    // The index counts along the sorted table: with "Bowls" and "Cups", index 1 is "Cups". The
    // pointer leads into the table itself, so a selection stored through it persists.
    return &std::next(m_StepScrollDatas.begin(), m_ScrollDataIndex)->second;
}

void TrayDataController::SetScrollData(const std::string& id) {
    // An unknown id leaves the current list on screen.
    const auto found = m_StepScrollDatas.find(id);
    if (found != m_StepScrollDatas.end()) {
        LoadScrollData(static_cast<int>(std::distance(m_StepScrollDatas.begin(), found)));
    }
}

void TrayDataController::LoadScrollData(int index) {
    // The old list goes first, so a bad index or a failed load leaves the tray with no list, not
    // with the previous one.
    UnloadScrollData();
    m_ScrollDataIndex = index;
    StepScrollData* definition = GetCurrentScrollData();
    if (definition == nullptr) {
        return;
    }
    // A spacing of zero or less means the tray's default. Setting it on every load also undoes the
    // last list's value: after a list with 0.4, one with 0 gets the default back.
    m_ScrollItemController->SetFixedPadding(definition->Spacing() > 0.0f ? definition->Spacing()
                                                                         : m_DefaultTraySpacing);
    auto* list = GameAssetLoader::LoadAsset<ScrollData>(definition->ScrollDataTemplate(), SCROLLDATA_PATH_PREFIX);
    if (list == nullptr) {
        Deorvik::LogError("Could not load ScrollData named : " + definition->ScrollDataTemplate());
        return;
    }
    // LoadScrollItems parents the new items to m_ScrollData, so it has to be set by now. The items
    // in turn must be in place before the clipping refresh, which looks through the list's
    // children.
    m_ScrollData = list;
    LoadScrollItems();
    RefreshAssetClipping(&list->Owner(), true);
    m_ScrollItemController->Owner().SetActive(true);
    if (m_ScrollTouchController) {
        m_ScrollTouchController->Owner().SetActive(true);
    }
    list->Owner().SetParent(&Owner(), false);
    list->Initialization(true);
    m_ScrollItemController->SetScrollData(list);
    if (auto* inGame = dynamic_cast<InGameScrollData*>(list)) {
        inGame->SetHighlightSelectedItem(definition->HightlightSelectedItem());
    }
    // A recorded selection wins over the first element. Returning to a list where "vanilla" was
    // chosen highlights "vanilla", even if the definition asks for its first item. The first
    // element is highlighted on the list alone and not recorded.
    if (!definition->CurrentSelectedItem().empty()) {
        list->HighlightItem(definition->CurrentSelectedItem());
    } else if (definition->SelectFirstElement() && list->Count() > 0) {
        list->HighlightItem(list->ItemAt(0)->ItemId());
    }
}

void TrayDataController::LoadScrollItems() {
    // The clear item is made before the others, and also when the definition lists no items of its
    // own.
    LoadClearItem();
    const StepScrollData* definition = GetCurrentScrollData();
    if (definition == nullptr || definition->ScrollItems().empty() || !m_ScrollData) {
        return;
    }
    const AtlasPtr atlas = LoadIconAtlas(definition->IconAtlasPath());
    for (const StepScrollData::sScrollItem& scrollItem : definition->ScrollItems()) {
        auto* item =
            GameAssetLoader::LoadAsset<ScrollDataItem>(definition->ScrollItemTemplate(), SCROLLDATA_ITEM_PATH_PREFIX);
        // One item that fails to load is left out and the rest are still built.
        if (item == nullptr) {
            continue;
        }
        item->Owner().SetParent(&m_ScrollData->Owner(), false);
        // The id must be set before UpdateItem, which uses it as the sprite's name in the atlas.
        item->SetItemId(scrollItem.m_ItemId);
        item->Owner().SetName(scrollItem.m_ItemId);
        UpdateItem(*item, atlas);
        if (auto* colorItem = dynamic_cast<ColorScrollDataItem*>(item)) {
            constexpr float CHANNEL = StepScrollData::sScrollItem::FULL_CHANNEL;
            // Channels are scaled from 0..CHANNEL to 0..1, so half of CHANNEL gives 0.5; the
            // division is in floating point because CHANNEL is a float. Alpha is fixed at 1.
            colorItem->SetColor({scrollItem.m_R / CHANNEL, scrollItem.m_G / CHANNEL, scrollItem.m_B / CHANNEL, 1.0f},
                                true);
        }
    }
}

void TrayDataController::LoadClearItem() {
    const StepScrollData* definition = GetCurrentScrollData();
    if (definition == nullptr || !definition->UseClearItem() || !m_ScrollData) {
        return;
    }
    if (auto* clear =
            GameAssetLoader::LoadAsset<ScrollDataItem>(definition->ClearItemTemplate(), SCROLLDATA_ITEM_PATH_PREFIX)) {
        clear->SetItemId(CLEAR_ID);
        clear->Owner().SetParent(&m_ScrollData->Owner(), false);
    }
}

void TrayDataController::RefreshAssetClipping(SceneObject* parentObject, bool active) {
    // The base version would still write window limits to materials that have the clipping
    // properties, even with no shader set.
    if (m_ClippingShader) {
        TrayListController::RefreshAssetClipping(parentObject, active);
    }
}

void TrayDataController::AutoScroll360() {
    m_ScrollItemController->Scroll360Momentum();
}

void TrayDataController::PulseItem(const std::string& itemId, bool withDelay, bool stopOthers) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        PulseHint* hint = item != nullptr ? HintOf(*item) : nullptr;
        if (hint == nullptr) {
            continue;
        }
        // An empty id matches no item, so with stopOthers set the call just stops the hints that
        // are running.
        if (!itemId.empty() && item->ItemId() == itemId) {
            hint->StartPulsing(true, withDelay);
        } else if (stopOthers) {
            hint->StopPulsing(false);
        }
    }
}

void TrayDataController::PulseRandomItem() {
    // Nothing pulses when no item is in view or when one is already highlighted.
    if (const ScrollDataItem* item = RandomVisibleItem()) {
        PulseItem(item->ItemId(), true, true);
    }
}

void TrayDataController::StopPulsingItems(bool forceStop) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        if (PulseHint* hint = item != nullptr ? HintOf(*item) : nullptr) {
            hint->StopPulsing(forceStop);
        }
    }
}

void TrayDataController::StopPulsingItem(const std::string& itemId, bool forceStop) {
    if (!m_ScrollData || itemId.empty()) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        PulseHint* hint = item != nullptr ? HintOf(*item) : nullptr;
        if (hint != nullptr && item->ItemId() == itemId) {
            hint->StopPulsing(forceStop);
        }
    }
}

void TrayDataController::HighlightItem(const std::string& itemId) {
    auto* list = m_ScrollData.As<InGameScrollData>();
    // Lists of another type, or with highlighting switched off, are neither highlighted nor given
    // a recorded selection.
    if (list == nullptr || !list->HighlightSelectedItem()) {
        return;
    }
    list->HighlightItem(itemId);
    if (StepScrollData* definition = GetCurrentScrollData()) {
        // LoadScrollData reads this back when the list is loaded again.
        definition->SetCurrentSelectedItem(itemId);
    }
}

void TrayDataController::UnhighlightItem() {
    if (auto* list = m_ScrollData.As<InGameScrollData>()) {
        list->UnHighlightItem();
    }
}

void TrayDataController::OnItemSelected(const std::string& itemID) {
    if (!m_ScrollData) {
        return;
    }
    for (const ScrollDataItem* item : m_ScrollData->ComponentList()) {
        GameRewardItem* reward = item != nullptr && item->ItemId() != itemID ? RewardOf(*item) : nullptr;
        if (reward != nullptr) {
            reward->OnItemUnclicked();
        }
    }
}

bool TrayDataController::HasRewardItem() const {
    if (!m_ScrollData) {
        return false;
    }
    return std::ranges::any_of(m_ScrollData->ComponentList(),
                               [](const Ref<ScrollDataItem>& item) { return item && RewardOf(*item) != nullptr; });
}

void TrayDataController::ChangeItemColors(const Color& color, bool affectAlpha) {
    if (!m_ScrollData) {
        return;
    }
    for (ScrollDataItem* item : m_ScrollData->ComponentList()) {
        // The cast yields null for a null entry as well as for an item without a colour, so both
        // are skipped.
        if (auto* colorItem = dynamic_cast<ColorScrollDataItem*>(item)) {
            colorItem->SetColor(color, affectAlpha);
        }
    }
}
