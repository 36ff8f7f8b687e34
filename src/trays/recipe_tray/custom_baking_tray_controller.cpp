/*
 * Adds the character's wish to the recipe tray. OnStart takes the wish's items once,
 * StartScrolling heads for the first of them, and OnUpdate pulses the unaccomplished ones on a
 * timer, or falls back to the base's pulses when the list holds none. The touch handlers block
 * other input from the start of a touch or drag until it ends.
 */
#include "trays/recipe_tray/custom_baking_tray_controller.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "goals/requests/request_manager.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/scroll_data.h"

#include <algorithm>

void CustomBakingTrayController::Describe(Fields& fields) {
    BakingTrayController::Describe(fields);
    fields.Add("m_PulseSFX", m_PulseSFX);
}

void CustomBakingTrayController::OnStart() {
    BakingTrayController::OnStart();
    // Without a current request the items stay empty, which sends OnUpdate down its fallback path.
    if (const RequestPtr request = RequestManager::CurrentRequest()) {
        m_RequestItems = request->RequestItems();
    }
}

void CustomBakingTrayController::OnUpdate() {
    // Unlike the base, the wish's items pulse whether the pulse was asked for or not.
    if (PauseManager::IsPaused()) {
        return;
    }
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer < m_TimeBetweenPulse) {
        return;
    }
    // Subtracting keeps the overshoot, so the rhythm does not drift: with 5 s between pulses, a
    // timer at 5.02 goes on from 0.02.
    m_PulseTimer -= m_TimeBetweenPulse;
    // A tray that holds nothing the wish asks for pulses as the base does, so that something in it still calls the
    // child (the wish is often for another step's item), but only until the child has chosen from it.
    if (!ListsARequestItem()) {
        // Tracked special order requirements keep the fallback going even after a choice.
        if (!m_Requests.empty() || !HasChosenItem()) {
            PulseRequests(static_cast<int>(m_Requests.size()));
        }
        return;
    }
    for (const RequestItemPtr& item : m_RequestItems) {
        // Accomplished items still count as listed above, so once all are done the tray falls
        // silent instead of falling back.
        if (item && !item->IsAccomplished()) {
            PulseItem(item->RequestValue(), m_Requests.size() == 1);
        }
    }
}

bool CustomBakingTrayController::HasChosenItem() const {
    const ScrollData* list = m_TrayDataController ? m_TrayDataController->CurrentScrollData() : nullptr;
    return list != nullptr && !list->HighlightedItemId().empty();
}

bool CustomBakingTrayController::ListsARequestItem() const {
    const ScrollData* list = m_TrayDataController ? m_TrayDataController->CurrentScrollData() : nullptr;
    if (list == nullptr) {
        // With no list to search, any wish item counts as listed.
        return !m_RequestItems.empty();
    }
    return std::ranges::any_of(m_RequestItems, [list](const RequestItemPtr& item) {
        return item && list->GetIndex(item->RequestValue()) >= 0;
    });
}

void CustomBakingTrayController::PulseItem(const std::string& itemID, bool stopOthers) {
    BakingTrayController::PulseItem(itemID, stopOthers);
    // The sound goes with the call, whether or not the list holds the item.
    if (m_PulseSFX) {
        AudioManager::Instance().PlaySFX(m_PulseSFX);
    }
}

void CustomBakingTrayController::StartScrolling() {
    if (!m_AutoScrollOnStart) {
        return;
    }
    const int count = ItemCount();
    int target = 0;
    if (!m_RequestItems.empty() && m_RequestItems.front()) {
        const ScrollData* list = m_TrayDataController ? m_TrayDataController->CurrentScrollData() : nullptr;
        const int index = list != nullptr ? list->GetIndex(m_RequestItems.front()->RequestValue()) : 0;
        // An item missing from the list gives a negative index, which becomes 0.
        target = std::clamp(index, 0, count);
    }
    // With 20 items and the wish at 12, this passes 12 and 12 - 10 = 2; with 6 items and the wish
    // at 4, it passes 4 and 4 - 5 = -1.
    ScrollToIndexFromOffset(target, target - std::min(MIN_AUTO_SCROLL_ON_START, count - 1));
}

void CustomBakingTrayController::OnScrollFinished() {
    BakingTrayController::OnScrollFinished();
    // Leaves one second to the next pulse: 5 s between pulses sets the timer to 4. An interval of
    // 0.5 s would give -0.5, so it is held at 0.
    m_PulseTimer = std::clamp(m_TimeBetweenPulse - FIRST_PULSE_DELAY, 0.0f, m_TimeBetweenPulse);
}

void CustomBakingTrayController::OnItemTouchBegin(ItemContainer& container) {
    BakingTrayController::OnItemTouchBegin(container);
    BlockTouch();
}

void CustomBakingTrayController::OnItemTouchDrag(ItemContainer& container) {
    BakingTrayController::OnItemTouchDrag(container);
    BlockTouch();
}

void CustomBakingTrayController::OnItemTouchCancel(ItemContainer& container) {
    BakingTrayController::OnItemTouchCancel(container);
    UnblockTouch();
}

void CustomBakingTrayController::OnItemTouchDrop(ItemContainer& container) {
    BakingTrayController::OnItemTouchDrop(container);
    UnblockTouch();
}

void CustomBakingTrayController::OnScrollTouchEnd(ScrollTouchController& touchArea) {
    BakingTrayController::OnScrollTouchEnd(touchArea);
    UnblockTouch();
}

void CustomBakingTrayController::OnItemTouchTap(ItemContainer& container) {
    // Touch is released before the base handles the tap.
    UnblockTouch();
    BakingTrayController::OnItemTouchTap(container);
    if (const ScrollDataItem* item = container.GetScrollDataItem()) {
        HighlightItem(item->ItemId());
    }
}
