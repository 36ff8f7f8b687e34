/*
 * Turns the engine toggle's pointer, selection and submit calls into button events, and its value
 * changes into a separate event. The base class always handles a call first, then the matching
 * event is raised. Button events pass through InvokeIfInteractable, whereas value changes go
 * straight to their handlers. The style mask is resolved in SetStyle, which OnCreate runs once
 * with the described style.
 */
#include "input_ui/canvas/toggles/oui_toggle.h"

#include "engine/scene/fields.h"

namespace OrvikStudios::OrvikUI {

void OUIToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    fields.Add("m_Style", m_Style);
    fields.Add("m_DefaultStyleMask", m_DefaultStyleMask);
    fields.Add("m_PlatformSpecificStyleMasks", m_PlatformSpecificStyleMasks);
}

void OUIToggle::RemoveValueChanged(const ValueCallback& callback) {
    for (auto at = m_ValueChanged.rbegin(); at != m_ValueChanged.rend(); ++at) {
        if (*at == callback) {
            // The element under a reverse iterator is reached through the base() of the next one;
            // only the last equal handler is removed.
            m_ValueChanged.erase(std::next(at).base());
            return;
        }
    }
}

void OUIToggle::OnCreate() {
    Toggle::OnCreate();
    // SetStyle is virtual, so a derived class's override already runs here, before the rest of
    // that class's own OnCreate.
    SetStyle(m_Style);
}

void OUIToggle::OnEnable() {
    Toggle::OnEnable();
    onValueChanged.emplace_back(this, &OUIToggle::HearValueChanged);
}

void OUIToggle::OnDisable() {
    std::erase(onValueChanged, Callback<bool>(this, &OUIToggle::HearValueChanged));
    Toggle::OnDisable();
}

void OUIToggle::HearValueChanged(bool isOn) {
    // Goes through the virtual OnValueChanged, so overrides in derived classes take part although
    // the subscription names this fixed method.
    OnValueChanged(isOn);
}

void OUIToggle::OnValueChanged(bool isOn) {
    if (m_ValueChanged.empty()) {
        return;
    }
    const ValueEvent handlers = m_ValueChanged;
    for (const ValueCallback& handler : handlers) {
        if (handler) {
            handler(isOn);
        }
    }
}

void OUIToggle::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    m_Style = style;
    // Resolved even for a null style, so ActiveStyleMask stays usable without one.
    SetActiveStyleMask();
}

void OUIToggle::SetActiveStyleMask() {
    const int platform = PlatformUtility::GetTargetPlatform();
    // An entry for the target platform wins over the default mask.
    m_ActiveStyleMask = m_PlatformSpecificStyleMasks.Contains(platform) ? m_PlatformSpecificStyleMasks.Get(platform)
                                                                        : m_DefaultStyleMask;
}

void OUIToggle::InvokeIfInteractable(const ButtonEvent& event) {
    if (IsInteractable() && !event.empty()) {
        SafeInvoke(event, *this);
    }
}

void OUIToggle::OnPointerEnter(const PointerEventData& data) {
    Toggle::OnPointerEnter(data);
    m_IsPointerInside = true;
}

void OUIToggle::OnPointerExit(const PointerEventData& data) {
    Toggle::OnPointerExit(data);
    m_IsPointerInside = false;
}

void OUIToggle::OnPointerDown(const PointerEventData& data) {
    Toggle::OnPointerDown(data);
    InvokeIfInteractable(m_Pressed);
}

void OUIToggle::OnPointerUp(const PointerEventData& data) {
    Toggle::OnPointerUp(data);
    // A release counts only with the pointer still inside and no drag under way, so sliding off
    // the toggle before letting go cancels it.
    if (m_IsPointerInside && !data.isDragging) {
        InvokeIfInteractable(m_Released);
    }
}

void OUIToggle::OnSelect() {
    Toggle::OnSelect();
    InvokeIfInteractable(m_Selected);
}

void OUIToggle::OnDeselect() {
    Toggle::OnDeselect();
    InvokeIfInteractable(m_Deselected);
}

void OUIToggle::OnSubmit() {
    Toggle::OnSubmit();
    // A submit has no pointer, so it raises Released directly, without Pressed and without the
    // inside test.
    InvokeIfInteractable(m_Released);
}

} // namespace OrvikStudios::OrvikUI
