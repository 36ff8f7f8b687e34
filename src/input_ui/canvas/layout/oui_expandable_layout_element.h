#pragma once

#include "engine/animation/ease.h"
#include "input_ui/canvas/elements/oui_elements.h"

namespace OrvikStudios::OrvikUI {

class CanvasElementEvents;

/// A layout element that grows from a closed to an opened preferred size, and shows its toggle objects meanwhile.
class OUIExpandableLayoutElement : public OUILayoutElement {
public:
    /// Below this much memory it opens and closes at once.
    static constexpr int ANIMATION_MEMORY_THRESHOLD = 1024;

    /// The largest preferred width and height among the rectangles.
    [[nodiscard]] static Vector2 GetMaxPreferredSize(const std::vector<RectTransform*>& rects, RectTransform& root);

    void Describe(Fields& fields) override;

    void Open();
    void Close();
    /// Measures the opened size anew where it follows the content, and applies it while open.
    void UpdateConstraints();
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsClosed() const;

    /// Plain multicast: a handler added twice runs twice.
    void AddClosed(const Callback<>& handler) { m_Closed.push_back(handler); }
    void RemoveClosed(const Callback<>& handler);
    void AddOpenStarted(const Callback<>& handler) { m_OpenStarted.push_back(handler); }
    void RemoveOpenStarted(const Callback<>& handler);
    void AddOpened(const Callback<>& handler) { m_Opened.push_back(handler); }
    void RemoveOpened(const Callback<>& handler);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Animate(float from, float to, float seconds, eEase ease, Callback<> onComplete);
    void ShowRatio(float ratio);
    void OnOpenCompleted();
    void OnCloseCompleted();
    void OnLayoutCompleted();
    void SetToggleObjectsActive(bool isActive);

    bool m_MatchContentWidth = false;
    bool m_MatchContentHeight = false;
    eEase m_CloseEaseType = eEase::InQuad;
    float m_CloseDuration = 0.25f;
    float m_ClosedHeight = 0.0f;
    float m_ClosedWidth = 300.0f;
    eEase m_OpenEaseType = eEase::OutQuad;
    float m_OpenDuration = 0.25f;
    float m_OpenedWidth = 300.0f;
    float m_OpenedHeight = 300.0f;
    std::vector<Ref<SceneObject>> m_ToggleObjects;
    Ref<CanvasElementEvents> m_CanvasElementEvents;
    bool m_WasLayoutRebuilt = false;
    std::vector<Callback<>> m_Closed;
    std::vector<Callback<>> m_OpenStarted;
    std::vector<Callback<>> m_Opened;
};

} // namespace OrvikStudios::OrvikUI
