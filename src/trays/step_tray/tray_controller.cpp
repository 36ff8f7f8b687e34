/*
 * Opens and closes an item tray on its panel, and turns touches on its items into highlights,
 * sounds and calls to a listener. InitTray hands the list definitions to the data controller and
 * stores the tray's id and default selection, which OpenTray and the listener calls then use. Work
 * on single items is passed to m_TrayDataController and is skipped while that is null.
 * m_CurrentState keeps a repeated open or close from running twice. Selection by code goes through
 * OnItemTouchTap, so the listener hears it like a touch. OnUpdate drives the constant pulse.
 */
#include "trays/step_tray/tray_controller.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "goals/achievements/achievement_manager.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/touch/touch_blocker.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/scroll_data.h"
#include "trays/scroller/scroll_data_item.h"
#include "trays/step_tray/tab_button_groups.h"
#include "trays/step_tray/tray_data_controller.h"

void TrayController::Describe(Fields& fields) {
    SlidingTray::Describe(fields);
    fields.Add("m_TrayDataController", m_TrayDataController);
    fields.Add("m_AutoOpenTray", m_AutoOpenTray);
    fields.Add("m_AutoScrollOnTrayOpened", m_AutoScrollOnTrayOpened);
    fields.Add("m_OpenTraySFX", m_OpenTraySFX);
    fields.Add("m_CloseTraySFX", m_CloseTraySFX);
    fields.Add("m_AutoHighlightOnSelected", m_AutoHighlightOnSelected);
    fields.Add("m_OnSelectedSFX", m_OnSelectedSFX);
    fields.Add("m_ItemDropSFX", m_ItemDropSFX);
    fields.Add("m_TrayButtonGroup", m_TrayButtonGroup);
}

void TrayController::OnDestroy() {
    SlidingTray::OnDestroy();
    // Subscribers are dropped here, and the null data controller turns later item calls into
    // no-ops, because the methods that forward to it test it first.
    m_OnTrayOpenEvent.Clear();
    m_OnTrayCloseEvent.Clear();
    m_TrayDataController = nullptr;
}

TrayButtonGroup* TrayController::TabButtons() const {
    return m_TrayButtonGroup.As<TrayButtonGroup>();
}

TrayListController* TrayController::Lists() const {
    return m_TrayDataController.Get();
}

void TrayController::OnUpdate() {
    AdvancePulseTimer();
}

void TrayController::AdvancePulseTimer() {
    // The timer stands still during a pause and goes on from the same value afterwards.
    if (PauseManager::IsPaused() || !m_ShouldPulse) {
        return;
    }
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer >= m_TimeBetweenPulse) {
        // Subtracting the interval instead of zeroing the timer carries the overshoot into the
        // next round: with an interval of 5 and a timer of 5.02, 0.02 is kept. One frame gives at
        // most one pulse, however long it was.
        m_PulseTimer -= m_TimeBetweenPulse;
        if (!m_LastPulsingItemId.empty()) {
            PulseItem(m_LastPulsingItemId);
        }
    }
}

void TrayController::OnNotify(ISubject& sender, const Boxed& args) {
    ItemManager::OnNotify(sender, args);
    // The sender's type is tested before the argument, so that a number sent by some other subject
    // is not taken for a tab index.
    if (dynamic_cast<ToggleButtonGroup*>(&sender) != nullptr) {
        if (const int* tabIndex = args.TryAs<int>()) {
            OnTabSelected(*tabIndex);
        }
    }
}

BaseItemController* TrayController::ItemController() const {
    return m_TrayDataController ? m_TrayDataController->ScrollItemController() : nullptr;
}

ScrollData* TrayController::GetScrollData() const {
    return m_TrayDataController ? m_TrayDataController->GetScrollData() : nullptr;
}

void TrayController::InitTray(TrayData& trayData) {
    if (!m_TrayDataController) {
        return;
    }
    // The hook for tab buttons runs before the lists are loaded; in this class it does nothing,
    // and a subclass may fill it in.
    LoadTabButtonGroup();
    m_TrayDataController->InitTrayData(trayData.ScrollDatas());
    if (m_UIPanel && m_UIPanel->HideOnStart()) {
        m_UIPanel->Hide(true, true, false);
    } else {
        // With no panel, or one that does not hide on start, there is no hiding to wait for, so
        // the closed state is set directly. This also raises the close event. The first OpenTray
        // then gets past its check for an already open tray.
        OnPanelAnimationCompleted(true);
    }
    m_TrayID = trayData.TrayName();
    m_DefaultSelectionId = trayData.TrayDefaultSelection();
    // The definition can switch auto scroll on but not off: a true value set on the component
    // stays true whatever the definition says.
    if (!m_AutoScrollOnTrayOpened) {
        m_AutoScrollOnTrayOpened = trayData.AutoScrollOnOpened();
    }
}

void TrayController::OpenTray() {
    if (m_CurrentState == eState::OPENED) {
        return;
    }
    // Three cases: without a panel the opening completes at once, auto scroll included; a hidden
    // panel is shown and its items are repositioned; a panel already on screen just raises the
    // open event, with no sound and no repositioning.
    if (!m_UIPanel) {
        OnPanelAnimationCompleted(false);
    } else if (m_UIPanel->IsHidden()) {
        m_UIPanel->Show(true, true, false);
        if (m_OpenTraySFX) {
            AudioManager::Instance().PlaySFX(m_OpenTraySFX);
        }
        RepositionScrollerItems();
    } else {
        m_OnTrayOpenEvent.Raise();
    }
    // The state changes as soon as the opening is requested, so a second call while the panel is
    // still moving returns early and does not repeat the sound or the default tap.
    m_CurrentState = eState::OPENED;
    UnblockTouch();
}

void TrayController::CloseTray() {
    if (m_CurrentState == eState::CLOSED) {
        return;
    }
    if (!m_UIPanel) {
        OnPanelAnimationCompleted(true);
    } else if (m_UIPanel->IsHidden()) {
        // The panel is already out of sight, so listeners get their event without a second hide or
        // a closing sound.
        m_OnTrayCloseEvent.Raise();
    } else {
        m_UIPanel->Hide(true, true, false);
        if (m_CloseTraySFX) {
            AudioManager::Instance().PlaySFX(m_CloseTraySFX);
        }
    }
    m_CurrentState = eState::CLOSED;
    BlockTouch();
}

void TrayController::OnPanelAnimationCompleted(bool isHidden) {
    // The state is set before the events go out, so a subscriber that calls OpenTray or CloseTray
    // from its handler is judged against the new state.
    m_CurrentState = isHidden ? eState::CLOSED : eState::OPENED;
    if (isHidden) {
        OnTrayClosed();
    } else {
        OnTrayOpened();
    }
}

void TrayController::OnTrayOpened() {
    m_OnTrayOpenEvent.Raise();
    if (m_AutoScrollOnTrayOpened) {
        AutoScrollTray();
    }
}

void TrayController::AutoScrollTray() {
    if (m_TrayDataController) {
        m_TrayDataController->AutoScroll360();
    }
}

void TrayController::OnTrayClosed() {
    m_OnTrayCloseEvent.Raise();
    // Ends a constant pulse along with the tray. Opening does not bring it back;
    // StartConstantPulse has to be called again.
    m_ShouldPulse = false;
}

void TrayController::RepositionScrollerItems() {
    BaseItemController* scroller = ItemController();
    if (scroller == nullptr) {
        return;
    }
    // An unearned reward decides where the list stands, ahead of the default selection. With a
    // reward at index 4 and a default item set, the list snaps to 4 and the default item is still
    // tapped wherever a container shows it. With neither, the list goes to index 0.
    const int reward = GetRewardIndex();
    if (reward != -1) {
        scroller->SnapToItem(reward);
    }
    if (!m_DefaultSelectionId.empty()) {
        if (reward == -1) {
            // The string_view picks the overload that looks up an id rather than an index.
            scroller->SnapToItem(std::string_view(m_DefaultSelectionId));
        }
        TapContainersOf(m_DefaultSelectionId);
    } else if (reward == -1) {
        scroller->SnapToItem(0);
    }
}

// Finds the first item that is a reward of the current achievement and has not been earned yet.
// Returns -1 when there is no game flow, achievement or list, or when nothing matches, so callers
// must test for it before using the index.
int TrayController::GetRewardIndex() const {
    GameFlow* flow = StepManager::Instance().GetGameFlow();
    const Achievement* achievement = flow != nullptr ? flow->CurrentAchievement() : nullptr;
    const BaseItemController* scroller = ItemController();
    const ScrollData* list = scroller != nullptr ? scroller->GetScrollData() : nullptr;
    if (achievement == nullptr || list == nullptr) {
        return -1;
    }
    const AchievementManager& achievements = AchievementManager::Instance();
    for (int index = 0; index < list->Count(); ++index) {
        const ScrollDataItem* item = list->ItemAt(index);
        if (item == nullptr) {
            continue;
        }
        const std::string id = item->ItemId();
        if (achievements.IsReward(id) && !achievements.IsRewardEarned(id) &&
            achievements.IsRewardOfAchievement(id, achievement->Name())) {
            return index;
        }
    }
    return -1;
}

void TrayController::TapContainersOf(const std::string& itemId) {
    BaseItemController* scroller = ItemController();
    // A listener may rebuild the list from inside a tap: walk by index, and hold what is left weakly.
    for (int index = 0; scroller != nullptr && index < scroller->ContainerCount(); ++index) {
        SceneObject* object = scroller->ContainerAt(index);
        auto* container = object != nullptr ? object->GetComponent<ItemContainer>() : nullptr;
        if (container != nullptr && container->m_ItemId == itemId) {
            OnItemTouchTap(*container);
        }
        // Fetched again after each step, because a tap may have replaced the list or removed the
        // controller; a null here ends the loop.
        scroller = ItemController();
    }
}

void TrayController::SelectItemById(const std::string& itemId) {
    BaseItemController* scroller = ItemController();
    if (scroller == nullptr) {
        return;
    }
    // The snap comes before the tap because taps go to containers, and the search should see those
    // present after the list has moved. If no container shows the item, the listener hears
    // nothing.
    scroller->SnapToItem(scroller->GetItemIndexByItemId(itemId));
    TapContainersOf(itemId);
}

void TrayController::OnItemSuccessfullySelected(const std::string& itemID) {
    HighlightItem(itemID);
    if (m_TrayDataController) {
        m_TrayDataController->OnItemSelected(itemID);
    }
}

void TrayController::SetTopItem(const std::string& itemID) {
    if (m_TrayDataController) {
        // The old pulses are stopped with the force flag before the list jumps to the item.
        m_TrayDataController->StopPulsingItems(true);
        m_TrayDataController->SetTopItem(itemID);
    }
}

void TrayController::PulseRandomItem() {
    if (m_TrayDataController) {
        m_TrayDataController->PulseRandomItem();
    }
}

void TrayController::PulseItem(const std::string& itemID) {
    if (m_TrayDataController) {
        m_TrayDataController->PulseItem(itemID, true, true);
    }
}

void TrayController::StopPulsingItems() {
    if (m_TrayDataController) {
        m_TrayDataController->StopPulsingItems(false);
    }
    // Without this, AdvancePulseTimer would start the remembered item pulsing again at the next
    // interval.
    m_ShouldPulse = false;
}

void TrayController::StopPulsingItem(const std::string& itemID) {
    if (m_TrayDataController) {
        m_TrayDataController->StopPulsingItem(itemID, false);
    }
}

void TrayController::HighlightItem(const std::string& itemID) {
    // A tray without a panel counts as shown. While the panel is hidden the selection sound is
    // left out, but the highlight below is still applied, so the tray shows it when it opens.
    const bool isShown = !m_UIPanel || !m_UIPanel->IsHidden();
    if (OnSelectedSFXCheck() && isShown && !m_OnSelectedSFX.empty()) {
        AudioManager::Instance().PlaySFX(Random::Pick(m_OnSelectedSFX));
    }
    if (m_TrayDataController) {
        m_TrayDataController->HighlightItem(itemID);
    }
}

void TrayController::UnhighlightItem() {
    if (m_TrayDataController) {
        m_TrayDataController->UnhighlightItem();
    }
}

void TrayController::StartConstantPulse(const std::string& itemId) {
    m_LastPulsingItemId = itemId;
    // The timer starts from zero because the first pulse is given right here; the next one comes a
    // full interval later.
    m_PulseTimer = 0.0f;
    m_ShouldPulse = true;
    PulseItem(itemId);
}

void TrayController::OnColorChanged(const Color& color) {
    if (m_TrayDataController) {
        m_TrayDataController->ChangeItemColors(color, false);
    }
}

void TrayController::OnItemTouchTap(ItemContainer& container) {
    ItemManager::OnItemTouchTap(container);
    if (m_AutoHighlightOnSelected) {
        HighlightItem(container.m_ItemId);
    }
    if (m_TrayListener) {
        // With a listener the item is highlighted even if m_AutoHighlightOnSelected is off.
        // Calling the data controller directly avoids HighlightItem's sound, which may already
        // have played above. The highlight is in place before the listener is told.
        if (m_TrayDataController) {
            m_TrayDataController->HighlightItem(container.m_ItemId);
        }
        m_TrayListener->OnItemTouchTap(m_TrayID, container);
    }
}

void TrayController::OnItemTouchDrag(ItemContainer& container) {
    ItemManager::OnItemTouchDrag(container);
    if (m_TrayDataController) {
        // Passing false lifts the clipping window from the dragged picture, so it stays visible
        // after leaving the tray's area.
        m_TrayDataController->RefreshAssetClipping(&container.Owner(), false);
    }
    if (m_TrayListener) {
        m_TrayListener->OnItemTouchDrag(m_TrayID, container);
    }
}

void TrayController::OnItemTouchDrop(ItemContainer& container) {
    ItemManager::OnItemTouchDrop(container);
    if (m_AutoHighlightOnSelected) {
        HighlightItem(container.m_ItemId);
    }
    if (m_TrayListener) {
        // The drop sound belongs to a drop that someone handles: without a listener it is not
        // played.
        if (m_ItemDropSFX) {
            AudioManager::Instance().PlaySFX(m_ItemDropSFX);
        }
        if (m_TrayDataController) {
            m_TrayDataController->HighlightItem(container.m_ItemId);
        }
        m_TrayListener->OnItemTouchDrop(m_TrayID, container);
    }
}

void TrayController::OnScrollSelectItem(ScrollDataItem* selected) {
    if (!m_ScrollSounds.empty()) {
        AudioManager::Instance().PlaySFX(Random::Pick(m_ScrollSounds));
    }
    if (m_AutoHighlightOnSelected && selected != nullptr) {
        HighlightItem(selected->ItemId());
    }
    // The listener is told even when the selection is null, so its implementation must accept a
    // null item.
    if (m_TrayListener) {
        m_TrayListener->OnTrayItemSelected(m_TrayID, selected);
    }
}

void TrayController::OnItemSnap(ScrollDataItem* selected) {
    // Same handling as a scroll selection, without the scroll sound.
    if (m_AutoHighlightOnSelected && selected != nullptr) {
        HighlightItem(selected->ItemId());
    }
    if (m_TrayListener) {
        m_TrayListener->OnTrayItemSelected(m_TrayID, selected);
    }
}
