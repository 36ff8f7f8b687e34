/*
 * Runs a recipe tray: it opens and closes the panel, starts the pulses that hint at items, and
 * passes taps, drags and drops on to a listener. The list work itself is left to the data
 * controller. OnStart collects the special order requests that the tray's items can meet, and
 * these decide what pulses and where the opening scroll heads. The pulse timer runs only while
 * m_ShouldPulse is set, which happens once the panel has finished opening and ends with its
 * closing or with StopPulsingItems.
 */
#include "trays/recipe_tray/baking_tray_controller.h"

#include "audio/audio_manager.h"
#include "core/pause/pause_manager.h"
#include "engine/physics/colliders_3d.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/pulse_hint.h"
#include "goals/special_orders/special_order_manager.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/touch/touch_blocker.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/start_scroll.h"
#include "trays/step_tray/tab_button_groups.h"

#include <algorithm>
#include <cmath>

void BakingTrayController::Describe(Fields& fields) {
    SlidingTray::Describe(fields);
    fields.Add("m_DropSFX", m_DropSFX);
    fields.Add("m_TrayDataController", m_TrayDataController, Required);
    fields.Add("m_TrayPulse", m_TrayPulse);
    fields.Add("m_ShouldRandomPulse", m_ShouldRandomPulse);
    fields.Add("m_ShouldPulseTray", m_ShouldPulseTray);
    fields.Add("m_MinScrollFactorOnStart", m_MinScrollFactorOnStart);
    fields.Add("m_MaxScrollFactorOnStart", m_MaxScrollFactorOnStart);
    fields.Add("m_AutoScrollOnStart", m_AutoScrollOnStart);
    fields.Add("m_MinimumAutoScrollOnStart", m_MinimumAutoScrollOnStart);
    fields.Add("m_MaximumAutoScrollOnStart", m_MaximumAutoScrollOnStart);
}

void BakingTrayController::OnCreate() {
    SlidingTray::OnCreate();
    // The data has to be ready before the tabs are loaded, because loading them selects the first
    // tab, and that can come back here through OnNotify.
    InitTray();
    LoadTabButtonGroup();
}

void BakingTrayController::OnStart() {
    ItemManager::OnStart();
    const SpecialOrder* order = SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder();
    const ScrollItemController* scroller =
        m_TrayDataController ? m_TrayDataController->GetScrollItemController() : nullptr;
    if (order == nullptr || scroller == nullptr) {
        return;
    }
    for (SpecialOrderRequest* request : order->Requests()) {
        if (request == nullptr || request->IsAccomplished()) {
            continue;
        }
        // Only containers that exist at this moment are matched. A request is added once per
        // matching container, so two containers with the same id put it in the list twice and
        // raise the count that PulseRequests is given.
        for (int index = 0; index < scroller->ContainerCount(); ++index) {
            const SceneObject* object = scroller->ContainerAt(index);
            const auto* container = object != nullptr ? object->GetComponent<ItemContainer>() : nullptr;
            if (container != nullptr && container->m_ItemId == request->RequestValue()) {
                m_Requests.push_back(request);
            }
        }
    }
}

void BakingTrayController::OnDestroy() {
    SlidingTray::OnDestroy();
    m_TrayDataController = nullptr;
    m_OnTrayOpenEvent.Clear();
    m_OnTrayCloseEvent.Clear();
}

TabButtonGroup* BakingTrayController::TabButtons() const {
    return m_TrayButtonGroup.As<TabButtonGroup>();
}

TrayListController* BakingTrayController::Lists() const {
    return m_TrayDataController.Get();
}

void BakingTrayController::OnUpdate() {
    // The timer stands still during a pause and goes on from the same value afterwards.
    if (PauseManager::IsPaused() || !m_ShouldPulse) {
        return;
    }
    m_PulseTimer += Time::Delta();
    if (m_PulseTimer < m_TimeBetweenPulse) {
        return;
    }
    // Subtracting instead of resetting keeps the remainder: with an interval of 5 and a timer of
    // 5.2, the next wait starts at 0.2.
    m_PulseTimer -= m_TimeBetweenPulse;
    PulseRequests(static_cast<int>(m_Requests.size()));
}

void BakingTrayController::PulseRequests(int stopOthersCount) {
    // The random and tray pulses are a fallback for a tray without requests. Requests that have
    // since been accomplished still keep the list from being empty, so they hold the fallback back
    // too.
    if (!m_Requests.empty()) {
        for (const SpecialOrderRequest* request : m_Requests) {
            if (request != nullptr && !request->IsAccomplished()) {
                // Other pulses are stopped only when there is a single request; with two, the
                // second call would end the pulse that the first had just started.
                PulseItem(request->RequestValue(), stopOthersCount == 1);
            }
        }
    } else if (m_ShouldRandomPulse) {
        PulseRandomItem();
    } else if (m_ShouldPulseTray) {
        PulseTray();
    }
}

void BakingTrayController::OnNotify(ISubject& sender, const Boxed& args) {
    ItemManager::OnNotify(sender, args);
    if (dynamic_cast<ToggleButtonGroup*>(&sender) != nullptr) {
        // Notifications from a toggle group that do not carry an int are ignored.
        if (const int* tabIndex = args.TryAs<int>()) {
            OnTabSelected(*tabIndex);
        }
    }
}

void BakingTrayController::InitTray() {
    m_TrayDataController->InitTrayData();
    if (m_UIPanel && m_UIPanel->HideOnStart()) {
        m_UIPanel->Hide(true, true, false);
    }
}

void BakingTrayController::CloseTray() {
    if (m_CurrentState == eState::CLOSED) {
        return;
    }
    StopGenericPulsing();
    // Without a visible panel there is no hiding animation to wait for, so the event is raised at
    // once. Otherwise it comes from OnTrayClosed when the animation is done.
    if (!m_UIPanel || m_UIPanel->IsHidden()) {
        m_OnTrayCloseEvent.Raise();
    } else {
        m_UIPanel->Hide(true, true, false);
    }
    // Set at once and not at the end of the animation, so a second call in the meantime returns
    // early.
    m_CurrentState = eState::CLOSED;
    BlockTouch();
}

void BakingTrayController::OpenTray() {
    if (m_CurrentState != eState::OPENED) {
        StopGenericPulsing();
        // A hidden panel raises the open event through OnTrayOpened after its animation, and the
        // pulse timer starts there. With no panel, or one already showing, only the event is
        // raised.
        if (m_UIPanel && m_UIPanel->IsHidden()) {
            m_UIPanel->Show(true, true, false);
        } else {
            m_OnTrayOpenEvent.Raise();
        }
        m_CurrentState = eState::OPENED;
        UnblockTouch();
    }
    // Outside the state check, so a call on an open tray still scrolls.
    StartScrolling();
}

void BakingTrayController::SetTopItem(const std::string& itemID) {
    m_TrayDataController->StopPulsingItems(true);
    m_TrayDataController->SetTopItem(itemID);
}

void BakingTrayController::PulseRandomItem() {
    m_TrayDataController->PulseRandomItem();
}

void BakingTrayController::PulseItem(const std::string& itemID, bool stopOthers) {
    m_TrayDataController->PulseItem(itemID, stopOthers);
}

void BakingTrayController::StopPulsingItems(bool forceStop, bool tapInput, const ItemContainer* itemContainer) {
    if (m_TrayDataController) {
        m_TrayDataController->StopPulsingItems(forceStop, tapInput,
                                               itemContainer != nullptr ? itemContainer->Item() : nullptr);
    }
    // Stops the timer as well as the running pulses, so no new pulse begins until StartRandomPulse
    // runs again.
    m_ShouldPulse = false;
}

void BakingTrayController::StopGenericPulsing() {
    // Only the random pulse is switched off for good here; m_ShouldPulseTray keeps its value, so a
    // running timer can start the tray's pulse again.
    m_ShouldRandomPulse = false;
    if (m_ShouldPulseTray && m_TrayPulse) {
        m_TrayPulse->StopPulsing(true);
    }
}

void BakingTrayController::PulseTray() {
    if (m_TrayPulse) {
        m_TrayPulse->StartPulsing(false, false);
    }
}

void BakingTrayController::HighlightItem(const std::string& itemID) {
    m_TrayDataController->HighlightItem(itemID);
}

int BakingTrayController::ItemCount() const {
    const ScrollItemController* scroller =
        m_TrayDataController ? m_TrayDataController->GetScrollItemController() : nullptr;
    return scroller != nullptr ? scroller->DataCount() : 0;
}

void BakingTrayController::StartScrolling() {
    if (!m_AutoScrollOnStart) {
        return;
    }
    const int count = ItemCount();
    // A maximum of 0 means no limit of its own, so the last index is used: 10 items give 9.
    const int limit = m_MaximumAutoScrollOnStart != 0 ? m_MaximumAutoScrollOnStart : count - 1;
    int target = 0;
    // Only the first request steers the scroll; without requests the target is the first item, and
    // without a current list it is -1.
    if (!m_Requests.empty() && m_Requests.front() != nullptr) {
        const ScrollData* list = m_TrayDataController ? m_TrayDataController->CurrentScrollData() : nullptr;
        target = list != nullptr ? list->GetIndex(m_Requests.front()->RequestValue()) : -1;
    }
    // The second argument lies before the target by the minimum, capped by the limit. With 10
    // items, no maximum and a minimum of 4, a request at index 6 gives 6 and 2. With 3 items and
    // no request the cap is 2, which gives 0 and -2.
    ScrollToIndexFromOffset(target, target - std::min(m_MinimumAutoScrollOnStart, limit));
}

void BakingTrayController::ScrollToIndexFromOffset(int itemIndex, int offset) {
    if (ScrollItemController* scroller =
            m_TrayDataController ? m_TrayDataController->GetScrollItemController() : nullptr) {
        StartScroll{m_MinScrollFactorOnStart, m_MaxScrollFactorOnStart}.Run(*scroller, itemIndex, offset);
    }
}

float BakingTrayController::CalculateScrollVelocity(int currentIndex, int indexToReach) const {
    const ScrollItemController* scroller =
        m_TrayDataController ? m_TrayDataController->GetScrollItemController() : nullptr;
    return scroller != nullptr ? StartScroll{m_MinScrollFactorOnStart, m_MaxScrollFactorOnStart}.Velocity(
                                     *scroller, currentIndex, indexToReach)
                               : 0.0f;
}

void BakingTrayController::StartRandomPulse() {
    // Starting from zero puts the first pulse a full interval after the opening.
    m_PulseTimer = 0.0f;
    m_ShouldPulse = true;
}

void BakingTrayController::LoadTabButtonGroup() {
    // A scene without a recipe manager simply gets no tabs, as does a step without tray data or
    // without a tab template name.
    if (RecipeManager::IsInstanceNull()) {
        return;
    }
    const RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep();
    const auto& trayData = step != nullptr ? step->GetBakingTrayData() : nullptr;
    if (!trayData || trayData->TrayTabsTemplateName().empty()) {
        return;
    }
    auto* tabs = RecipeAssetsLoader::LoadAsset<TabButtonGroup>(trayData->TrayTabsTemplateName(), TABS_PATH_PREFIX);
    if (tabs == nullptr) {
        return;
    }
    tabs->Owner().SetParent(m_TabAnchor ? &m_TabAnchor->Owner() : &Owner(), false);
    tabs->GetTransform().SetLocalPosition({});
    // Registered before tab 0 is selected, so that the notification of this first selection is not
    // missed. m_TrayButtonGroup is set only after both.
    tabs->RegisterObserver(this);
    tabs->SetActiveButton(0);
    m_TrayButtonGroup = tabs;
}

void BakingTrayController::OnPanelAnimationCompleted(bool isHidden) {
    // Takes the state from what the panel actually did, which also covers a panel shown or hidden
    // without OpenTray or CloseTray.
    m_CurrentState = isHidden ? eState::CLOSED : eState::OPENED;
    if (isHidden) {
        OnTrayClosed();
    } else {
        OnTrayOpened();
    }
}

void BakingTrayController::OnTrayOpened() {
    m_OnTrayOpenEvent.Raise();
    // A tray with requests stays still once no special order is incomplete; a tray without
    // requests starts the timer regardless.
    if (HasOpenSpecialOrder() || m_Requests.empty()) {
        StartRandomPulse();
    }
}

void BakingTrayController::OnTrayClosed() {
    m_OnTrayCloseEvent.Raise();
    m_ShouldPulse = false;
}

bool BakingTrayController::HasOpenSpecialOrder() {
    return SpecialOrderManager::Instance().FindFirstIncompleteSpecialOrder() != nullptr;
}

void BakingTrayController::PlayDropSFX() const {
    if (m_DropSFX) {
        AudioManager::Instance().PlaySFX(m_DropSFX, 0.0f);
    }
}

void BakingTrayController::OnItemTouchTap(ItemContainer& container) {
    ItemManager::OnItemTouchTap(container);
    // Without requests, a tap ends the generic pulses even when no listener is set.
    if (m_Requests.empty() && (m_ShouldRandomPulse || m_ShouldPulseTray)) {
        StopPulsingItems();
    }
    if (m_TrayListener) {
        PlayDropSFX();
        // The highlight is applied before the listener is told, so the listener's own changes to
        // it come last.
        HighlightItem(container.m_ItemId);
        m_TrayListener->OnItemTouchTap(container);
        // Passes on that this was a tap and which item was touched; drag and drop pass false for
        // the tap.
        StopPulsingItems(false, true, &container);
    }
    StopGenericPulsing();
}

void BakingTrayController::OnItemTouchDrag(ItemContainer& container) {
    ItemManager::OnItemTouchDrag(container);
    m_TrayDataController->RefreshAssetClipping(&container.Owner(), false);
    // A drag plays no drop sound and leaves the highlight alone; both wait for the drop.
    if (m_TrayListener) {
        m_TrayListener->OnItemTouchDrag(container);
        StopPulsingItems(false, false, &container);
    }
    StopGenericPulsing();
}

void BakingTrayController::OnItemTouchDrop(ItemContainer& container) {
    ItemManager::OnItemTouchDrop(container);
    if (m_TrayListener) {
        PlayDropSFX();
        HighlightItem(container.m_ItemId);
        m_TrayListener->OnItemTouchDrop(container);
        StopPulsingItems(false, false, &container);
    }
    // Runs without a listener too, so any completed drop ends the generic pulses.
    StopGenericPulsing();
}

void BakingTrayController::OnScrollSelectItem(ScrollDataItem* selected) {
    // Random::Pick needs at least one sound to choose from. The selected entry has no influence on
    // the choice.
    if (!m_ScrollSounds.empty()) {
        AudioManager::Instance().PlaySFX(Random::Pick(m_ScrollSounds), 0.0f);
    }
}
