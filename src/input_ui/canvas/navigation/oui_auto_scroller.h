#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/ui/scroll_bar.h"
#include "input_ui/canvas/oui_button.h"

#include <array>

class RectTransform;

namespace OrvikStudios::OrvikUI {

class OUIScrollRect;

/// Scrolls a vertical list to the control that gains the focus when that control lies off the screen.
class OUIAutoScroller : public Component {
public:
    static constexpr int BOTTOM_LEFT_CORNER_INDEX = 0;
    /// The share of the content's height that the scroll range covers.
    static constexpr float SCROLLER_HEIGHT_SCALER = 0.75f;

    /// Inside the interface camera's view, shrunk by the buffer when it is negative, edges included.
    [[nodiscard]] static bool IsPositionOnScreen(Vector3 position, float edgeBuffer);

    void Describe(Fields& fields) override;

    void OnElementSelected(IOUIButton& control);
    void ScrollToPosition(Vector3 target);
    [[nodiscard]] float GetVerticalNormalizedPosition(Vector3 target);
    void OnScrollUpdate(float ratio);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eEase m_EaseType = eEase::OutQuad;
    float m_AnimationDuration = 0.5f;
    float m_EdgePadding = 100.0f;
    Ref<OUIScrollRect> m_Scroller;
    Ref<RectTransform> m_ScrollerRect;
    std::array<Vector3, 4> m_ScrollerWorldCorners{};
    std::vector<Ref<IOUIButton>> m_SelectableElements;
};

// These mark or configure objects for remote-driven devices; nothing here reads the markers.

/// How quickly held directions repeat.
class ScrollInputModifier : public Component {
public:
    void Describe(Fields& fields) override;

private:
    float m_ScrollActionsPerSecond = 100.0f;
    float m_ScrollRepeatDelay = 0.5f;
    float m_InitialActionsPerSecond = 0.0f;
    float m_InitialRepeatDelay = 0.0f;
    Ref<Component> m_EventSystem;
    Ref<Component> m_InputModule;
    Ref<SceneObject> m_LastSelectedObject;
};

class AutoSelectCloseButton : public Component {};

class AutoSelectScrollBar : public Component {};

class AppleTVHighlightedColor : public Component {};

/// A scroll bar for remote-driven devices; it works as any other.
class AppleTVScrollBar : public ScrollBar {};

} // namespace OrvikStudios::OrvikUI
