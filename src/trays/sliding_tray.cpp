/*
 * Holds what sliding trays share, and leaves the opening and closing themselves to the derived
 * tray. The panel's start setting gives the first state, and its completion callback is bound to
 * the derived tray's handler. Choosing a tab updates the tab bar, then the list, then opens the
 * tray. The tab bar, the lists, the blocker and the panel may each be absent, and the steps that
 * need them are then skipped.
 */
#include "trays/sliding_tray.h"

#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/touch/touch_blocker.h"
#include "trays/step_tray/tab_button_groups.h"
#include "trays/tray_list_controller.h"

void SlidingTray::Describe(Fields& fields) {
    ItemManager::Describe(fields);
    fields.Add("m_UIPanel", m_UIPanel);
    fields.Add("m_TabAnchor", m_TabAnchor);
    fields.Add("m_TouchBlocker", m_TouchBlocker);
    fields.Add("m_ScrollSounds", m_ScrollSounds);
    fields.Add("m_TimeBetweenPulse", m_TimeBetweenPulse);
}

void SlidingTray::OnCreate() {
    ItemManager::OnCreate();
    if (m_UIPanel) {
        m_CurrentState = m_UIPanel->HideOnStart() ? eState::CLOSED : eState::OPENED;
        m_UIPanel->PanelAnimationComplete =
            UIPanel::PanelAnimationCompleteDelegate(this, &SlidingTray::OnPanelAnimationCompleted);
    }
}

void SlidingTray::OnDestroy() {
    ItemManager::OnDestroy();
    m_TrayButtonGroup = nullptr;
    m_TabAnchor = nullptr;
    m_TouchBlocker = nullptr;
    if (m_UIPanel) {
        // The delegate points at this tray, so it is cleared before the panel is let go; a panel
        // that outlived the tray would otherwise call into a dead object.
        m_UIPanel->PanelAnimationComplete = {};
    }
    m_UIPanel = nullptr;
}

void SlidingTray::ToggleTray() {
    if (m_CurrentState == eState::CLOSED) {
        OpenTray();
    } else {
        CloseTray();
    }
}

void SlidingTray::BlockTouch() {
    if (m_TouchBlocker) {
        if (auto* collider = m_TouchBlocker->GetComponent<BoxCollider>()) {
            collider->SetEnabled(true);
        }
    }
}

void SlidingTray::UnblockTouch() {
    if (m_TouchBlocker) {
        if (auto* collider = m_TouchBlocker->GetComponent<BoxCollider>()) {
            collider->SetEnabled(false);
        }
    }
}

void SlidingTray::SelectTab(int tabIndex) {
    if (m_TrayButtonGroup) {
        m_TrayButtonGroup->SetActiveButton(tabIndex);
    }
    if (TrayListController* lists = Lists()) {
        lists->SetScrollData(tabIndex);
    }
    OpenTray();
    // Set last, so OpenTray still sees the previous index while it runs.
    m_SelectedTabIndex = tabIndex;
}

void SlidingTray::OnTabSelected(int tabIndex) {
    // Choosing the current tab again does nothing here, whereas a direct SelectTab call still
    // resets the list and opens the tray.
    if (tabIndex != m_SelectedTabIndex) {
        SelectTab(tabIndex);
    }
}

void SlidingTray::UnloadTabs() {
    if (m_TrayButtonGroup) {
        Destroy(&m_TrayButtonGroup->Owner());
    }
    m_TrayButtonGroup = nullptr;
    // Back to the first tab, so a tab bar made later does not inherit an index from the old one.
    m_SelectedTabIndex = 0;
}
