#include "engine/ui/button.h"

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnSubmit() {
    Press();
    DoStateTransition(eSelectionState::Pressed, false);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // A handler may add or remove handlers, or destroy the button.
    const std::vector<Callback<>> handlers = onClick;
    for (const Callback<>& handler : handlers) {
        if (handler) {
            handler();
        }
    }
}
