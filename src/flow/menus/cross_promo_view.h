#pragma once

#include <memory>

#include "flow/views/view.h"

class ActionUIButton;
class Material;
class Renderer;

namespace Orvik::CrossPromo {
class CrossPromoConfiguration;
}

/// The landing page: it shows the drawer at its place, fades in from white, plays its own music, reports how often
/// and how long it is seen, and moves on with "NEXT_ACTION". The main menu is built on it.
class CrossPromoView : public View {
public:
    static constexpr std::string_view LANDING_PAGE = "LandingPage";
    static constexpr std::string_view NEXT_ACTION = "NEXT_ACTION";

    void Describe(Fields& fields) override;

    void OnViewLoaded(const TablePtr& parameters) override;
    void OnViewOpened() override;
    [[nodiscard]] bool ShouldSkipLandingPage() const;
    virtual void TriggerLandingPageNextAction();
    void PlayCrossPromoMusic();
    void OnContinueButtonFired();
    void ConfigurationUpdated(Orvik::CrossPromo::CrossPromoConfiguration& config);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnViewClosed() override;

private:
    Ref<ActionUIButton> m_CenterContinueButton;
    Ref<Renderer> m_WhiteScreenRenderer;
    Material* m_WhiteScreenMaterial = nullptr;
    float m_FadeTimer = 0.0f;
    bool m_ActivateFade = false;
    float m_FadeDuration = 0.0f;
};
