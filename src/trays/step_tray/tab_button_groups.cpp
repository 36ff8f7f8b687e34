/*
 * Keeps the chosen tab in front and lets one other tab pulse. At start the bar maps button ids to
 * the hints found under the buttons. Choosing a tab and asking for a pulse both end in
 * StartPulsing, which compares the two remembered ids and starts or stops the hints to match. The
 * two derived bars differ only in the kind of hint they look for and how they stop it.
 */
#include "trays/step_tray/tab_button_groups.h"

#include "flow/animation/hints/pulse_hint.h"
#include "input_ui/scene_ui/ui_toggle_button.h"

void TabBar::OnStart() {
    ToggleButtonGroup::OnStart();
    for (const Ref<UIToggleButton>& button : m_ToggleBtnList) {
        if (!button) {
            continue;
        }
        if (BurstPulse* hint = FindHint(button->Owner())) {
            // If two buttons share an id, emplace keeps the first one's hint.
            m_PulseHintByButtonId.emplace(button->m_UIButtonID, hint);
        }
    }
}

void TabBar::OnDestroy() {
    ToggleButtonGroup::OnDestroy();
    m_PulseHintByButtonId.clear();
}

void TabBar::SetActiveButton(int buttonId) {
    ToggleButtonGroup::SetActiveButton(buttonId);
    BringCategoryToFront(buttonId);
    // A pulse asked for while its tab was the chosen one starts now that another is.
    StartPulsing(m_PulsingButtonId);
}

void TabBar::BringCategoryToFront(int buttonId) {
    // Must be set before SetActiveButton goes on to StartPulsing, which compares against it.
    m_SelectedButtonId = buttonId;
    for (const Ref<UIToggleButton>& button : m_ToggleBtnList) {
        if (!button) {
            continue;
        }
        Transform& transform = button->GetTransform();
        Vector3 position = transform.LocalPosition();
        position.z = button->m_UIButtonID == buttonId ? IN_FRONT_TAB_DEPTH : BACK_TAB_DEPTH;
        transform.SetLocalPosition(position);
    }
}

void TabBar::StartPulsing(int buttonId) {
    m_PulsingButtonId = buttonId;
    for (const auto& [id, hint] : m_PulseHintByButtonId) {
        if (!hint) {
            continue;
        }
        // If tab 2 is asked to pulse while it is chosen, it stays still; choosing tab 0 starts it,
        // and choosing tab 2 again stops it.
        if (id == m_PulsingButtonId && id != m_SelectedButtonId) {
            hint->StartPulsing(false, false);
        } else {
            StopHint(*hint);
        }
    }
}

void TabBar::StopPulsing() {
    // Forgetting the id keeps a later tab change from starting the pulse again.
    m_PulsingButtonId = -1;
    for (const auto& [id, hint] : m_PulseHintByButtonId) {
        if (hint) {
            StopHint(*hint);
        }
    }
}

// Stops this one hint but keeps the remembered id, so a later tab change can start it again.
void TabBar::StopPulsing(int index) {
    if (const auto found = m_PulseHintByButtonId.find(index); found != m_PulseHintByButtonId.end() && found->second) {
        StopHint(*found->second);
    }
}

BurstPulse* TrayButtonGroup::FindHint(const SceneObject& button) const {
    return button.GetComponentInChildren<PulseHint>(true);
}

void TrayButtonGroup::StopHint(BurstPulse& hint) {
    // The cast holds because the hints in the map come from this class's own FindHint, which looks
    // for PulseHint.
    static_cast<PulseHint&>(hint).StopPulsing(false);
}

BurstPulse* TabButtonGroup::FindHint(const SceneObject& button) const {
    return button.GetComponentInChildren<BakingPulseHint>(true);
}

void TabButtonGroup::StopHint(BurstPulse& hint) {
    static_cast<BakingPulseHint&>(hint).StopPulsing(false, false, nullptr);
}
