#pragma once

#include "core/timing/timer.h"
#include "engine/scene/component.h"

class Renderer;
class Texture;

/// A picture over a surface that fades in and out, again and again, until the child starts painting.
class RevealCanvasHint : public Component {
public:
    static constexpr float DEFAULT_FADE_IN_TIME = 1.0f;
    static constexpr float DEFAULT_FADE_OUT_TIME = 1.0f;
    static constexpr float DEFAULT_HINT_WAITING_TIME = 0.0f;

    void Describe(Fields& fields) override;

    virtual void StartHint();
    virtual void StopHint();
    /// Only for a hint whose picture may change.
    virtual void SetTexture(std::shared_ptr<Texture> mainTexture, Vector2 tiling);

    [[nodiscard]] bool IsActive() const { return m_IsActive; }
    /// True starts a stopped hint; anything else leaves a running one running, or a stopped one stopped.
    void SetIsActive(bool isActive);

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual void InitializeTimers();
    virtual void UpdateMaskAlpha(float alphaValue);
    virtual void FadeInHint();
    virtual void FadeOutHint();
    virtual void WaitingDone();
    virtual void FadeInDone() { m_HintFadeOutTimer.Start(); }
    virtual void FadeOutDone() { m_MaskHintWait.Start(); }

private:
    [[nodiscard]] Renderer* HintRenderer() const;

    float m_FadeInDuration = DEFAULT_FADE_IN_TIME;
    float m_FadeOutDuration = DEFAULT_FADE_OUT_TIME;
    float m_HintWaitingTime = DEFAULT_HINT_WAITING_TIME;
    float m_StartAlpha = 0.0f;
    float m_EndAlpha = 1.0f;
    std::string m_DynamicTextureName = "_MainTex";
    Timer m_HintFadeInTimer;
    Timer m_HintFadeOutTimer;
    Timer m_MaskHintWait;
    bool m_IsActive = false;
    bool m_AreTimersInitialized = false;
    bool m_IsMainTextureDynamic = false;
};
