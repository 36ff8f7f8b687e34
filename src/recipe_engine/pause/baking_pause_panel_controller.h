#pragma once

#include "engine/scene/component.h"

class BoxCollider;
class InterpolationAnimation;
class LocalizedText;

/// Slides the pause button of a recipe step in and out. The button takes touches only once it has fully slid in.
class BakingPausePanelController : public Component {
public:
    static constexpr const char* CONTAINER_NAME = "PausePanelContainer";
    static constexpr const char* CONTAINER_TEMPLATE = "Prefabs/GameScene/PausePanelContainer";
    static constexpr Vector3 SLIDE_OFFSET{0.0f, 200.0f, 0.0f};
    static constexpr float SLIDE_DURATION = 0.3f;

    /// Kept under the recipe manager.
    static BakingPausePanelController& Instance();
    static bool IsInstanceNull();

    void Show();
    void Hide();
    /// Leaves a running slide alone.
    void HideImmediately();
    /// False without a container.
    [[nodiscard]] bool IsHidden() const;
    void UnloadPausePanel();
    void SetCollider(bool status);
    void UpdateLocalizedText();
    [[nodiscard]] SceneObject* PausePanelContainer() const { return m_PausePanelContainer; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void LoadPanelContainer();

private:
    void StopSlide();
    void SlideTo(Vector3 position, Vector3 scale);
    void AnimationComplete(SceneObject& animatedObject);

    std::vector<Ref<LocalizedText>> m_LocalizedText;
    Vector3 m_DefaultPosition;
    Ref<InterpolationAnimation> m_Animation;
    Ref<BoxCollider> m_PauseButtonCollider;
    Ref<SceneObject> m_PausePanelContainer;
};
