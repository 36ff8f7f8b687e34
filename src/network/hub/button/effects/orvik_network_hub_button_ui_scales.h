#pragma once

#include "engine/math/vectors.h"
#include "network/hub/button/effects/orvik_network_hub_button_ui_effect.h"

namespace Orvik::OrvikNetwork::Hub::Button {

/// Turns the icon edge-on, swaps it, and turns it back.
class OrvikNetworkHubButtonUISpinner : public OrvikNetworkHubButtonUIEffect {
public:
    void Describe(Fields& fields) override;
    void StartEffect() override;
    void StopEffect(bool stopAnimation) override;
    bool CanSwitchIcon() override;

protected:
    void OnStart() override;
    virtual void OnShrinkComplete();
    void ScaleTo(Vector3 target, const Callback<>& onComplete);

    Vector3 m_OriginalScale;
    bool m_IsSpinning = false;
    Vector3 m_TragetScale;
    float m_SpinScaleThreshold = 0.15f;
    float m_Duration = 0.1f;

private:
    void ScaleBack();
};

/// Squeezes the icon to a point, swaps it as it bounces out larger, and settles it.
class OrvikNetworkHubButtonUIPunchScale : public OrvikNetworkHubButtonUISpinner {
public:
    void Describe(Fields& fields) override;
    void StartEffect() override;

protected:
    void OnShrinkComplete() override;

private:
    void OnGrowComplete();

    float m_MaxScaleUp = 0.3f;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
