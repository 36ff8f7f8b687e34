/*
 * Lets one toggle's tap switch the others off. The group observes each toggle in its list, and
 * when one fires it sets them all by comparing ids, then passes the id to its own observers.
 */
#include "input_ui/scene_ui/toggle_button_group.h"

#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_toggle_button.h"

void ToggleButtonGroup::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_ToggleBtnList", m_ToggleBtnList);
    fields.Add("m_Priority", m_Priority);
}

void ToggleButtonGroup::OnStart() {
    for (const Ref<UIToggleButton>& button : m_ToggleBtnList) {
        if (button) {
            button->RegisterObserver(this);
        }
    }
}

void ToggleButtonGroup::OnNotify(ISubject& sender, const Boxed& args) {
    const auto* button = dynamic_cast<UIToggleButton*>(&sender);
    if (button != nullptr && args == ButtonComponent::ButtonState::ButtonFire) {
        // The toggles are set first, so observers already find the new selection.
        SetActiveButton(button->m_UIButtonID);
        NotifyObservers(button->m_UIButtonID);
    }
}

void ToggleButtonGroup::SetActiveButton(int id) {
    for (const Ref<UIToggleButton>& button : m_ToggleBtnList) {
        if (button) {
            // An id that no toggle has switches them all off.
            button->SetButtonOn(button->m_UIButtonID == id);
        }
    }
}
