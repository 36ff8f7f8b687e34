/*
 * Shows or hides a frame by two switches, the object's active state and its renderer. A frame not
 * highlighted at creation has both turned off, and Highlight turns both on. Unhighlight turns off
 * just the renderer and leaves the object active.
 */
#include "trays/recipe_tray/baking_highlight_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void BakingHighlightComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_IsHighlighted", m_IsHighlighted);
}

void BakingHighlightComponent::OnCreate() {
    if (m_IsHighlighted) {
        return;
    }
    Unhighlight();
    if (Owner().IsActiveSelf()) {
        Owner().SetActive(false);
    }
}

void BakingHighlightComponent::Highlight() {
    // Set before the object is activated, so that an OnCreate run by the activation would not hide
    // the frame again.
    m_IsHighlighted = true;
    if (!Owner().IsActiveSelf()) {
        Owner().SetActive(true);
    }
    if (auto* renderer = GetComponent<Renderer>()) {
        renderer->SetEnabled(true);
    }
}

void BakingHighlightComponent::Unhighlight() {
    m_IsHighlighted = false;
    if (auto* renderer = GetComponent<Renderer>()) {
        renderer->SetEnabled(false);
    }
}
