/*
 * Keeps an on/off value that a click or a submit flips, and lets a group hold several such values
 * to one that is on. Code and input both change the value through Toggle::Set, which asks the
 * group before going off and has it turn the others off after going on. Those others pass through
 * the same Set, so each runs its own checks, fade and handlers. Toggles join the group's list when
 * enabled and leave it when disabled, so the group's rules look only at listed ones.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"

#include <algorithm>

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("isOn", m_IsOn);
    fields.Add("group", m_Group);
    fields.Add("graphic", m_Graphic);
}

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group.Get() == group) {
        return;
    }
    // The old group is left before m_Group is overwritten, as the reference is the only way to
    // reach it. An inactive toggle is in no list yet: it just stores the new group, and OnEnable
    // registers it.
    if (ToggleGroup* old = m_Group.Get(); old && IsActiveAndEnabled()) {
        old->UnregisterToggle(*this);
    }
    m_Group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        // A toggle that is already on when it joins wins over the ones in the group.
        if (m_IsOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = m_Group.Get()) {
        group->RegisterToggle(*this);
    }
    // Instant, so that the check doesn't fade in each time the toggle appears.
    ShowCheck(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_Group.Get()) {
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Set(bool isOn, bool notify) {
    // Also ends the exchange with the group: toggles that are already off return here when another
    // one turns on.
    if (m_IsOn == isOn) {
        return;
    }
    ToggleGroup* group = m_Group.Get();
    // The group has a say only while both it and the toggle are active; otherwise the toggle
    // changes alone.
    const bool isGrouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle that is on in a group that must keep one stays on.
    if (isGrouped && !isOn && !group->MaySwitchOff(*this)) {
        return;
    }
    // Must be stored before the group is told. If A is on and B turns on, the group calls
    // Set(false) on A, and MaySwitchOff lets A go off only because it already finds B on. Told
    // earlier, A would refuse and both would be on.
    m_IsOn = isOn;
    if (isGrouped && isOn) {
        group->NotifyToggleOn(*this, notify);
    }
    ShowCheck(false);
    if (!notify) {
        return;
    }
    // A handler may add or remove handlers, or destroy the toggle.
    const std::vector<Callback<bool>> handlers = onValueChanged;
    for (const Callback<bool>& handler : handlers) {
        if (handler) {
            handler(m_IsOn);
        }
    }
}

void Toggle::Flip() {
    // Only input is held back here; SetIsOn works on a toggle that isn't interactable.
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!m_IsOn);
}

void Toggle::ShowCheck(bool instant) {
    // The check is hidden by fading its alpha to 0, not by disabling it.
    if (Graphic* check = m_Graphic.Get()) {
        check->CrossFadeColor(Color::WHITE.WithAlpha(m_IsOn ? 1.0f : 0.0f), instant ? 0.0f : Colors().fadeDuration,
                              true);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    Flip();
}

void Toggle::OnSubmit() {
    Flip();
}

void ToggleGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("allowSwitchOff", m_AllowSwitchOff);
}

void ToggleGroup::OnStart() {
    // Exactly one stays on where switching off is not allowed: the first that is, else the first of all.
    std::vector<Toggle*> active = ActiveToggles();
    if (!m_AllowSwitchOff && active.empty()) {
        if (std::vector<Toggle*> all = Toggles(); !all.empty()) {
            all.front()->SetIsOn(true);
        }
        return;
    }
    // Applies with switching off allowed too. If A, B and C are registered in that order and B and
    // C are on, B stays on and C goes off, telling its handlers.
    if (active.size() > 1) {
        NotifyToggleOn(*active.front());
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Enabling and SetGroup both register, so a toggle already listed is not added twice.
    if (std::ranges::find(m_Toggles, &toggle, &Ref<Toggle>::Get) == m_Toggles.end()) {
        m_Toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Drops empty references along the way.
    std::erase_if(m_Toggles, [&toggle](const Ref<Toggle>& listed) { return !listed || listed.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Toggles returns a new vector, so a handler that registers or unregisters a toggle doesn't
    // disturb this loop.
    for (Toggle* other : Toggles()) {
        if (other == &toggle) {
            continue;
        }
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) {
            active.push_back(toggle);
        }
    }
    return active;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (toggle) {
            toggles.push_back(toggle.Get());
        }
    }
    return toggles;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Without this, MaySwitchOff would refuse the last toggle that is on. The former setting
    // returns after the loop, and the group may then have none on.
    const bool allowed = std::exchange(m_AllowSwitchOff, true);
    for (Toggle* toggle : Toggles()) {
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    m_AllowSwitchOff = allowed;
}

bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    if (m_AllowSwitchOff) {
        return true;
    }
    // True as soon as another listed toggle is on, which is how the old one gives way to a new
    // one.
    return std::ranges::any_of(Toggles(), [&toggle](const Toggle* other) { return other != &toggle && other->IsOn(); });
}
