/*
 * Enables or disables the renderer on the same object; without a renderer, nothing happens.
 */
#include "trays/scroller/highlight_component.h"

#include "engine/render/renderer.h"

void HighlightComponent::SetShown(bool isShown) {
    if (auto* renderer = GetComponent<Renderer>()) {
        renderer->SetEnabled(isShown);
    }
}
