/*
 * Keeps a list of toggles, listens to each one's value and reports when the active toggle changes.
 * AddToggle and RemoveToggle keep the group link, the base registration, the value subscription
 * and the list in step. Each value change leads to a fresh look at the active toggle, which is
 * compared with the remembered one.
 */
#include "input_ui/canvas/toggles/oui_toggle_group.h"

#include "engine/scene/fields.h"

#include <algorithm>

namespace OrvikStudios::OrvikUI {

void OUIToggleGroup::Describe(Fields& fields) {
    ToggleGroup::Describe(fields);
}

void OUIToggleGroup::AddToggle(Toggle* toggle) {
    if (!toggle || std::ranges::find(m_Toggles, toggle, &Ref<Toggle>::Get) != m_Toggles.end()) {
        return;
    }
    toggle->SetGroup(this);
    RegisterToggle(*toggle);
    toggle->onValueChanged.emplace_back(this, &OUIToggleGroup::OnToggleValueChanged);
    m_Toggles.emplace_back(toggle);
}

void OUIToggleGroup::RemoveToggle(Toggle* toggle) {
    const auto found = std::ranges::find(m_Toggles, toggle, &Ref<Toggle>::Get);
    // The null test matters even after a match, since an emptied reference in the list would also
    // compare equal to null.
    if (!toggle || found == m_Toggles.end()) {
        return;
    }
    UnregisterToggle(*toggle);
    // The toggle may have been given to another group in the meantime, and that link must stay.
    if (toggle->Group() == this) {
        toggle->SetGroup(nullptr);
    }
    std::erase(toggle->onValueChanged, Callback<bool>(this, &OUIToggleGroup::OnToggleValueChanged));
    m_Toggles.erase(found);
}

Toggle* OUIToggleGroup::GetActiveToggle() const {
    const std::vector<Toggle*> active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void OUIToggleGroup::RemoveActiveToggleChanged(const ToggleCallback& callback) {
    for (auto at = m_ActiveToggleChanged.rbegin(); at != m_ActiveToggleChanged.rend(); ++at) {
        if (*at == callback) {
            m_ActiveToggleChanged.erase(std::next(at).base());
            return;
        }
    }
}

void OUIToggleGroup::OnToggleValueChanged(bool) {
    Toggle* active = GetActiveToggle();
    if (active == m_SelectedToggle.Get()) {
        return;
    }
    // Stored before the handlers run, so a handler that flips a toggle is compared with the new
    // state and does not repeat this notice.
    m_SelectedToggle = active;
    const std::vector<ToggleCallback> handlers = m_ActiveToggleChanged;
    for (const ToggleCallback& handler : handlers) {
        if (handler) {
            handler(active);
        }
    }
}

void OUIToggleGroup::OnDestroy() {
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (toggle) {
            // The callbacks hold a pointer to this group, so they must leave toggles that outlive
            // it.
            std::erase(toggle->onValueChanged, Callback<bool>(this, &OUIToggleGroup::OnToggleValueChanged));
        }
    }
    ToggleGroup::OnDestroy();
}

} // namespace OrvikStudios::OrvikUI
