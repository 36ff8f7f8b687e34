/*
 * Tints the first colourable found under the owner and remembers the colour, even when there is
 * none yet.
 */
#include "activities_creative/selection/tinting_step_component.h"

#include "recipe_engine/items/colorable_selection.h"

void TintingStepComponent::OnColorChanged(const Color& color) {
    if (auto* colorable = Owner().GetComponentInChildren<ColorableSelection>(true)) {
        colorable->SetColor(color);
    }
    m_SelectedColor = color;
}
