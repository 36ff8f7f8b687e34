#pragma once

#include "recipe_engine/items/step_component.h"

class ColoringCanvas;
class ColoringCanvasHint;
class ColoringStepScrollDataItem;

/// One paintable area of a coloring step: its canvas, and the hint that pulses over it while it may be painted.
class ColoringStepComponent : public StepComponent {
public:
    [[nodiscard]] ColoringCanvas* GetColoringCanvas() const { return m_ColoringCanvas; }

    virtual void ActivateCanvas();
    virtual void DisableCanvas();
    virtual void OnPastilleChanged(const ColoringStepScrollDataItem& pastille);

    /// Takes over the picture painted on the other area.
    void Copy(StepComponent& copyFrom, bool activateComponent) override;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

    Ref<ColoringCanvas> m_ColoringCanvas;
    Ref<ColoringCanvasHint> m_MaskHint;
};
