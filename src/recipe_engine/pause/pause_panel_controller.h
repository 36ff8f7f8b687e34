#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class InterpolationAnimation;
class LocalizedText;

/// Slides the pause button of an activity step in and out. "Shown" is the container at the place where it was found or
/// made; anywhere else is hidden. Its completion callback hears whether a slide ended hidden.
class PausePanelController : public Component {
public:
    using PanelAnimationCompleteDelegate = Callback<bool>;

    static constexpr const char* CONTAINER_NAME = "PauseButtonContainer";
    static constexpr const char* CONTAINER_TEMPLATE = "Prefabs/GameScene/PauseButtonContainer";
    static constexpr Vector3 SLIDE_OFFSET{0.0f, 200.0f, 0.0f};
    static constexpr float SLIDE_DURATION = 0.3f;

    static PausePanelController& Instance();
    static bool IsInstanceNull();

    /// False when there is no container to show.
    bool Show();
    void Hide();
    void HideImmediately();
    /// True without a container.
    [[nodiscard]] bool IsHidden() const;
    void UnloadPausePanel();
    /// Kept after use.
    void SetPanelAnimationComplete(PanelAnimationCompleteDelegate onComplete) {
        m_PanelAnimationCompleteDelegate = std::move(onComplete);
    }
    [[nodiscard]] float SlideDurationShow() const { return m_SlideDurationShow; }
    void SetSlideDurationShow(float seconds) { m_SlideDurationShow = seconds; }
    [[nodiscard]] float SlideDurationHide() const { return m_SlideDurationHide; }
    void SetSlideDurationHide(float seconds) { m_SlideDurationHide = seconds; }
    [[nodiscard]] SceneObject* PausePanelContainer() const { return m_PausePanelContainer; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool InitPauseMenu();
    void SlideTo(Vector3 position, float duration);
    void StopSlide();
    void AnimationComplete(SceneObject& animatedObject);

    std::vector<Ref<LocalizedText>> m_LocalizedText;
    bool m_IsClosing = false;
    PanelAnimationCompleteDelegate m_PanelAnimationCompleteDelegate;
    Vector3 m_DefaultPosition;
    Ref<InterpolationAnimation> m_Animation;
    Ref<SceneObject> m_PausePanelContainer;
    float m_SlideDurationHide = SLIDE_DURATION;
    float m_SlideDurationShow = SLIDE_DURATION;
};
