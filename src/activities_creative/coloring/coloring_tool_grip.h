#pragma once

#include "engine/scene/component.h"
#include "input_ui/touch/base_touch_component.h"

#include <memory>
#include <vector>

class ColoringCanvas;
class TouchableComponent;

/// Where a finger picks up a coloring tool: anywhere on its art, which mostly lies beside the canvases it paints. A
/// finger taken there is handed to the first of the step's canvases that takes it, as if it had come down on that
/// canvas: the tool then jumps to it and paints as from a touch on the canvas.
class ColoringToolGrip : public Component, public ITouchable {
public:
    void SetCanvases(std::vector<Ref<ColoringCanvas>> canvases);

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::unique_ptr<TouchableComponent> m_Touch;
    std::vector<Ref<ColoringCanvas>> m_Canvases;
    /// The canvas that took the finger now down.
    Ref<ColoringCanvas> m_Holding;
};
