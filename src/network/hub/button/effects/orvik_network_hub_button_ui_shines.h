#pragma once

#include "network/hub/button/effects/orvik_network_hub_button_ui_effect.h"

class ParticleEmitter;
class Renderer;

namespace Orvik::OrvikNetwork::Hub::Button {

/// A band of light that sweeps across the icon; the icon changes as the band passes its middle.
class OrvikNetworkHubButtonUIShine : public OrvikNetworkHubButtonUIEffect {
public:
    static constexpr std::string_view SHINE_LOCATION = "_ShineLocation";
    static constexpr float SWITCH_FROM = 1.1f;
    static constexpr float SWITCH_TO = 1.2f;

    void Describe(Fields& fields) override;
    void StartEffect() override;
    bool CanSwitchIcon() override;

private:
    Routine Shine();

    Ref<Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    bool m_IsShinning = false;
    float m_ShineLerp = 0.0f;
};

/// A flash of light with a burst of sparkles; the icon changes at the flash's height.
class OrvikNetworkHubButtonUISparkle : public OrvikNetworkHubButtonUIEffect {
public:
    static constexpr std::string_view FLASH_AMOUNT = "_FlashAmount";
    static constexpr float FLASH_PEAK = 0.7f;
    static constexpr float SWITCH_FROM = 0.6f;
    static constexpr float SWITCH_TO = 0.7f;

    void Describe(Fields& fields) override;
    void StartEffect() override;
    bool CanSwitchIcon() override;

    [[nodiscard]] float ShineLerp() const { return m_ShineLerp; }

private:
    Routine Flash();

    Ref<Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    float m_ShineLerp = 0.0f;
    Ref<ParticleEmitter> m_SparkleParticleSystem;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
