#pragma once

#include "ads/services/ad_status_listener.h"
#include "core/timing/timer.h"
#include "engine/scene/routine.h"
#include "flow/views/view.h"

namespace Orvik::Advertisements::Views {

/// Tries to show an ad at "IntroVideo" within a short time-out, then triggers its next action, once.
class AdvertisementIntroView : public View {
public:
    void Describe(Fields& fields) override;

    virtual void OnInterstitialClick();
    virtual void GoToNextScene();
    void GoToNextSceneClose() { GoToNextScene(); }
    void StopTimer() { m_TimeoutTimer.Stop(); }

    const Timer& TimeoutTimer() const { return m_TimeoutTimer; }

protected:
    void OnViewOpened() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PreloadResult(bool success, const std::string& location);
    void OnAdstatusReceived(Services::AdStatusListener& listener);
    Routine WaitThenGoOn();

    Timer m_TimeoutTimer{0.0f};
    std::string m_ActionKey;
    bool m_IsLeaving = false;
};

} // namespace Orvik::Advertisements::Views
