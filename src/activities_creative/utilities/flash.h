#pragma once

#include "engine/scene/component.h"

class Renderer;

/// A wash of colour over the whole screen, behind which a step can change what it shows.
class Flash : public Component {
public:
    enum class eState { IDLE, FADE_IN, FADE_OUT };
    using OnStateCompleted = Callback<>;

    static constexpr float TIME_FADE_IN = 0.5f;
    static constexpr float TIME_FADE_OUT = 1.0f;

    /// In and out again. With no time to fade in it starts opaque, and the first callback never runs.
    void Play(OnStateCompleted onFadeInComplete = {}, OnStateCompleted onFadeOutComplete = {});
    /// It stays opaque afterwards.
    void FadeIn(float time, OnStateCompleted onFadeInComplete = {});
    void FadeOut(float time, OnStateCompleted onFadeOutComplete = {});
    /// No callback runs.
    void Stop();
    void SetAlpha(float alpha);

    void SetTimeFadeIn(float seconds) { m_TimeFadeIn = seconds; }
    void SetTimeFadeOut(float seconds) { m_TimeFadeOut = seconds; }

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    virtual void OnFadeInCompleted();
    virtual void OnFadeOutCompleted();

private:
    void Begin(eState fade);
    void ShowRenderer(bool isShown);

    Ref<Renderer> m_FlashRenderer;
    float m_TimeFadeIn = TIME_FADE_IN;
    float m_TimeFadeOut = TIME_FADE_OUT;
    float m_Timer = 0.0f;
    eState m_State = eState::IDLE;
    bool m_IsFlashing = false;
    OnStateCompleted m_OnFadeInComplete;
    OnStateCompleted m_OnFadeOutComplete;
};
