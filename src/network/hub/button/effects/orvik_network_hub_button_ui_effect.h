#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Orvik::OrvikNetwork::Hub::Button {

class OrvikNetworkHubButton;

/// The visual effect of a hub button: it plays while the button slides in and at every icon switch, and chooses the
/// moment at which the next icon goes on.
class OrvikNetworkHubButtonUIEffect : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void StartEffect() {}
    virtual void PlaySlideEffect() {}
    virtual void StopEffect(bool stopAnimation);
    [[nodiscard]] virtual bool CanSwitchIcon() { return true; }
    virtual void ChangeIcon();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    void KillTween();
    /// On real time when the button manager says so, else on game time.
    [[nodiscard]] static bool UseUnscaledTime();
    [[nodiscard]] static float DeltaTime();
    Routine WaitFor(float seconds);

    Tween m_CurrentTween;
    Ref<OrvikNetworkHubButton> m_OrvikNetworkHubButton;
    eEase m_EaseType = eEase::Linear;
    bool m_CanPause = true;
};

} // namespace Orvik::OrvikNetwork::Hub::Button
