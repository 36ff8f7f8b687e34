#pragma once

#include "network/hub/button/effects/orvik_network_hub_button_ui_effect.h"

class ClipPlayer;
class ParticleEmitter;

namespace Orvik::OrvikNetwork::Hub::Button {

/// What the two blurbs share: one clip player, which plays "Out" when the effect ends gently and stops at once when
/// it is cut short.
class OrvikNetworkHubButtonUIBlurb : public OrvikNetworkHubButtonUIEffect {
public:
    void Describe(Fields& fields) override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

protected:
    void OnDestroy() override;

    virtual Routine SlideIn() = 0;
    [[nodiscard]] float ClipLength(std::string_view name) const;
    void PlayClip(std::string_view name) const;

    Ref<ClipPlayer> m_Animation;
};

/// A speech balloon that pops in with the button and swaps the icon two seconds into each cycle.
class OrvikNetworkHubButtonUIBlurbBalloon : public OrvikNetworkHubButtonUIBlurb {
public:
    void StartEffect() override;

protected:
    Routine SlideIn() override;

private:
    Routine ChangeIcons();
};

/// A wave that rolls over the button, sparkling as it comes in, and swaps the icon under its crest.
class OrvikNetworkHubButtonUIBlurbWave : public OrvikNetworkHubButtonUIBlurb {
public:
    static constexpr float SLIDE_SPARKLE_SECONDS = 0.75f;
    static constexpr float STILL_SECONDS = 1.5f;
    static constexpr float SWITCH_SECONDS = 0.5f;

    void Describe(Fields& fields) override;
    void StartEffect() override;
    void StopEffect(bool stopAnimation) override;

protected:
    Routine SlideIn() override;

private:
    Routine ChangeIcons();

    Ref<ParticleEmitter> m_IntroSparkles;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
