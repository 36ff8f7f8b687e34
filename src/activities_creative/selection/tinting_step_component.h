#pragma once

#include "recipe_engine/items/step_component.h"

/// A step component that carries the colour the child gave it.
class TintingStepComponent : public StepComponent {
public:
    void OnColorChanged(const Color& color) override;
    [[nodiscard]] virtual Color SelectedColor() const { return m_SelectedColor; }
    /// Runs `OnColorChanged`.
    void SetSelectedColor(const Color& color) { OnColorChanged(color); }

protected:
    Color m_SelectedColor = Color::WHITE;
};
