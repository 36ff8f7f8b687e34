#pragma once

#include "engine/ui/event_system.h"

namespace OrvikStudios::OrvikUI {

class OUICanvas;

/// The event system of a kit screen. Its drag threshold is a length on the glass, not a number of pixels.
class OUIEventSystem : public EventSystem {
public:
    static constexpr float DEFAULT_THRESHOLD_INCHES = 0.5f;
    /// What a desktop that cannot tell its density is taken to have.
    static constexpr float UNKNOWN_DPI = 96.0f;

    /// Makes it the current event system's selection; nothing without one.
    static void SetSelectedObject(SceneObject* object);
    /// A length on the glass in pixels of the canvas camera's view, which is `orthographicSize` high.
    [[nodiscard]] static int InchesToPixels(float orthographicSize, float inches);

    void Describe(Fields& fields) override;

    void SetPhysicalDragThreshold(const OUICanvas* canvas, float thresholdInches);

protected:
    void OnStart() override;

private:
    Ref<OUICanvas> m_Canvas;
    float m_ThresholdInches = DEFAULT_THRESHOLD_INCHES;
};

} // namespace OrvikStudios::OrvikUI
