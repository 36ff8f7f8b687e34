#pragma once

#include "engine/ui/ui_canvas.h"

namespace OrvikStudios::OrvikUI {

/// Beside a kit screen's canvas: points it at the interface camera and switches its touches.
class OUICanvas : public Component {
public:
    void Describe(Fields& fields) override;

    /// Always true without a canvas group.
    [[nodiscard]] bool IsTouchable() const;
    void SetTouchable(bool isTouchable);
    /// The canvas's own z, in front of or behind the other screens.
    void SetDepth(float depth);
    [[nodiscard]] UICanvas* GetCanvas() const { return m_Canvas.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    UICanvas::eRenderMode m_RenderModeOnEnable = UICanvas::eRenderMode::WorldSpace;
    Ref<UICanvas> m_Canvas;
    Ref<CanvasGroup> m_CanvasGroup;
};

} // namespace OrvikStudios::OrvikUI
