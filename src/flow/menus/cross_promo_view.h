#pragma once

#include "flow/views/view.h"

class ActionUIButton;
class Renderer;

/// The landing page: it fades in from white, plays its own music, and reports how often and how long it is seen.
class CrossPromoView : public View {
public:
    void OnViewLoaded(const TablePtr& parameters) override;
    virtual void TriggerLandingPageNextAction();
    void PlayCrossPromoMusic();
    void OnContinueButtonFired();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnViewClosed() override;

private:
    Ref<ActionUIButton> m_CenterContinueButton;
    Ref<Renderer> m_WhiteScreenRenderer;
    float m_FadeDuration = 0.0f;
    float m_FadeTimer = 0.0f;
    bool m_ActivateFade = false;
};
