/*
 * Turns pointer, selection and submit callbacks into pressed, released, selected and deselected
 * events, and fades the background and label to match. Pointer and selection share one flag for
 * being on the button, which decides whether OnSelect, OnDeselect and OnPointerExit still have a
 * change to report. A release comes from pointer up after a short move, or else from the click,
 * and a second flag stops the click from repeating it. Handlers run only while the button is
 * interactable.
 */
#include "input_ui/canvas/oui_button.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_text.h"

#include <utility>

namespace OrvikStudios::OrvikUI {

void IOUIButton::Remove(ButtonEvent& event, const ButtonCallback& callback) {
    for (auto at = event.rbegin(); at != event.rend(); ++at) {
        if (*at == callback) {
            // A reverse iterator's base() lies one element further on, so the step before base()
            // is what points at the match. Removing A from [A, B, A] finds index 2, where
            // at.base() is 3 and std::next(at).base() is 2, and leaves [A, B].
            event.erase(std::next(at).base());
            return;
        }
    }
}

void IOUIButton::SafeInvoke(const ButtonEvent& event, IOUIButton& button) {
    // A handler usually closes the screen, and may subscribe or unsubscribe others.
    const ButtonEvent handlers = event;
    for (const ButtonCallback& handler : handlers) {
        if (handler) {
            handler(button);
        }
    }
}

void OUIButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("m_DefaultStyleMask", m_DefaultStyleMask);
    fields.Add("m_PlatformSpecificStyleMasks", m_PlatformSpecificStyleMasks);
    fields.Add("m_TextColor", m_TextColor);
    fields.Add("m_Style", m_Style);
    fields.Add("m_Text", m_Text);
    fields.Add("m_IsTextStyled", m_IsTextStyled);
    fields.Add("m_TextColors", m_TextColors);
}

void OUIButton::SetInteractable(bool isInteractable) {
    if (isInteractable == InteractableFlag()) {
        return;
    }
    SetInteractableFlag(isInteractable);
    if (isInteractable) {
        SetNormalColors();
    } else {
        SetDisabledColors();
    }
}

eStyleMask OUIButton::ActiveStyleMask() {
    SetActiveStyleMask();
    return m_ActiveStyleMask;
}

void OUIButton::SetActiveStyleMask() {
    if (m_IsStyleMaskInitialized) {
        return;
    }
    const int platform = PlatformUtility::GetTargetPlatform();
    // An entry for the target platform replaces the default mask as a whole; the two are not
    // combined. The choice is made once, so a mask changed after the first query has no effect.
    m_ActiveStyleMask = m_PlatformSpecificStyleMasks.Contains(platform) ? m_PlatformSpecificStyleMasks.Get(platform)
                                                                        : m_DefaultStyleMask;
    m_IsStyleMaskInitialized = true;
}

void OUIButton::SetForegroundColors(const ColorBlock& colors) {
    m_TextColors = colors;
    // This fades to the new normal colours even if the button is highlighted or pressed at the
    // time; the next state change picks up the others.
    SetNormalColors();
}

void OUIButton::InvokeIfInteractable(const ButtonEvent& event) {
    if (IsInteractable() && !event.empty()) {
        SafeInvoke(event, *this);
    }
}

void OUIButton::SetBackgroundColor(const Color& color) {
    Graphic* graphic = TargetGraphic();
    if (!graphic || !OUIStyleResource::ShouldStyleBackground(ActiveStyleMask()) || !InteractableFlag()) {
        return;
    }
    graphic->CrossFadeColor(color, Colors().fadeDuration, true, true);
}

void OUIButton::CrossfadeForegroundColor(const Color& color) {
    OUIText* text = m_Text.Get();
    if (!text || !m_IsTextStyled || !InteractableFlag()) {
        return;
    }
    text->SetColor(Color::WHITE);
    text->CrossFadeColor(color, Colors().fadeDuration, true, true);
}

void OUIButton::SetNormalColors() {
    SetBackgroundColor(Colors().normalColor);
    CrossfadeForegroundColor(m_TextColors.normalColor);
}

void OUIButton::SetHighlightedColors() {
    SetBackgroundColor(Colors().highlightedColor);
    CrossfadeForegroundColor(m_TextColors.highlightedColor);
}

void OUIButton::SetPressedColors() {
    SetBackgroundColor(Colors().pressedColor);
    CrossfadeForegroundColor(m_TextColors.pressedColor);
}

void OUIButton::SetDisabledColors() {
    SetBackgroundColor(Colors().disabledColor);
    CrossfadeForegroundColor(m_TextColors.disabledColor);
}

void OUIButton::DoStateTransition(eSelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    switch (state) {
    case eSelectionState::Highlighted:
        SetHighlightedColors();
        break;
    case eSelectionState::Pressed:
        SetPressedColors();
        break;
    case eSelectionState::Disabled:
        SetDisabledColors();
        break;
    default:
        SetNormalColors();
        break;
    }
}

bool OUIButton::IsBelowDragThreshold(Vector2 down, Vector2 up) {
    const auto* events = dynamic_cast<const OUIEventSystem*>(EventSystem::Current());
    // Under another event system the answer is false, which leaves the release to OnPointerClick.
    // With a threshold of 5, a move from (10, 10) to (13, 14) has length 5 and is already too far.
    return events && glm::length(up - down) < static_cast<float>(events->PixelDragThreshold());
}

void OUIButton::OnPointerEnter(const PointerEventData& data) {
    Button::OnPointerEnter(data);
    m_IsPointerInside = true;
    SetHighlightedColors();
    InvokeIfInteractable(m_Selected);
}

void OUIButton::OnPointerExit(const PointerEventData& data) {
    Button::OnPointerExit(data);
    // The flag is cleared before handlers run and before the selection is dropped, so an
    // OnDeselect that arrives as a result finds it false and does not raise Deselected again.
    const bool wasInside = std::exchange(m_IsPointerInside, false);
    SetNormalColors();
    if (wasInside) {
        InvokeIfInteractable(m_Deselected);
    }
    OUIEventSystem::SetSelectedObject(nullptr);
}

void OUIButton::OnPointerDown(const PointerEventData& data) {
    Button::OnPointerDown(data);
    // A release reported at an earlier lift that no click followed must not swallow this one.
    m_DidPointerUpHandleReleasedAction = false;
    m_PointerDownPosition = data.position;
    if (m_IsPointerInside) {
        InvokeIfInteractable(m_Pressed);
    }
    SetPressedColors();
}

void OUIButton::OnPointerUp(const PointerEventData& data) {
    Button::OnPointerUp(data);
    m_PointerUpPosition = data.position;
    if (m_IsPointerInside && IsBelowDragThreshold(m_PointerDownPosition, m_PointerUpPosition)) {
        // Set before Release(), so that the click belonging to this lift only resets the flag
        // instead of raising Released a second time.
        m_DidPointerUpHandleReleasedAction = true;
        Release();
    }
    m_PointerDownPosition = Vector2(0.0f);
    m_PointerUpPosition = Vector2(0.0f);
    SetNormalColors();
}

void OUIButton::OnPointerClick(const PointerEventData& data) {
    Button::OnPointerClick(data);
    if (!m_DidPointerUpHandleReleasedAction) {
        Release();
    } else {
        m_DidPointerUpHandleReleasedAction = false;
    }
}

void OUIButton::Release() {
    // Handlers run while the button may still be selected; the selection is dropped only
    // afterwards, so a Deselected event caused by that comes after Released.
    InvokeIfInteractable(m_Released);
    OUIEventSystem::SetSelectedObject(nullptr);
}

void OUIButton::OnSelect() {
    Button::OnSelect();
    // A finger that came down on the button selects it too: it was told so when the finger entered.
    if (!std::exchange(m_IsPointerInside, true)) {
        InvokeIfInteractable(m_Selected);
    }
    SetHighlightedColors();
}

void OUIButton::OnDeselect() {
    Button::OnDeselect();
    // Deselected is raised only if the flag was still set, so a pointer that has already left is
    // not reported twice.
    if (std::exchange(m_IsPointerInside, false)) {
        InvokeIfInteractable(m_Deselected);
    }
    SetNormalColors();
}

void OUIButton::OnSubmit() {
    Button::OnSubmit();
    // Set without raising Selected, yet a later OnDeselect will raise Deselected. Submitting also
    // bypasses Release(), so the selection stays where it is and the confirm key can be used
    // again.
    m_IsPointerInside = true;
    InvokeIfInteractable(m_Released);
    SetPressedColors();
}

} // namespace OrvikStudios::OrvikUI
