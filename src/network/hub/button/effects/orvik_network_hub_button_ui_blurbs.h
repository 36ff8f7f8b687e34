#pragma once

#include "network/hub/button/effects/orvik_network_hub_button_ui_effect.h"

class ClipPlayer;
class ParticleEmitter;

namespace Orvik::OrvikNetwork::Hub::Button {

/// A speech balloon that pops in with the button and swaps the icon two seconds into each cycle.
class OrvikNetworkHubButtonUIBlurbBalloon : public OrvikNetworkHubButtonUIEffect {
public:
    void Describe(Fields& fields) override;
    void StartEffect() override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

protected:
    void OnDestroy() override;

private:
    Routine SlideIn();
    Routine ChangeIcons();
    [[nodiscard]] float ClipLength(std::string_view name) const;

    Ref<ClipPlayer> m_Animation;
};

/// A wave that rolls over the button, sparkling as it comes in, and swaps the icon under its crest.
class OrvikNetworkHubButtonUIBlurbWave : public OrvikNetworkHubButtonUIEffect {
public:
    static constexpr float SLIDE_SPARKLE_SECONDS = 0.75f;
    static constexpr float STILL_SECONDS = 1.5f;
    static constexpr float SWITCH_SECONDS = 0.5f;

    void Describe(Fields& fields) override;
    void StartEffect() override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

protected:
    void OnDestroy() override;

private:
    Routine SlideIn();
    Routine ChangeIcons();
    [[nodiscard]] float ClipLength(std::string_view name) const;

    Ref<ClipPlayer> m_Animation;
    Ref<ParticleEmitter> m_IntroSparkles;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
