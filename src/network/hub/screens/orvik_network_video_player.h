#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"

namespace OrvikStudios::Videos {
class OrvikVideoPlayer;
}

namespace Orvik::OrvikNetwork::Hub {

class PlayerScreenLoader;

/// Plays the video of a cached hub ad in a popup, looping, once it is prepared.
class OrvikNetworkVideoPlayer : public Component {
public:
    using CachedAd = Services::OrvikNetworkHubAdService::CachedAd;

    void Describe(Fields& fields) override;

    /// The screen's player; null while the screen has none.
    [[nodiscard]] OrvikStudios::Videos::OrvikVideoPlayer* Player() const;
    void ShowVideoAd(const std::shared_ptr<CachedAd>& cachedAd);
    void StopVideoPlayback();
    void ClosePlayer();
    void PauseVideo();
    void ResumeVideo();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPrepareCompleted(Services::OrvikNetworkHubAdService::VideoResourcePtr resource);

    Ref<SceneObject> m_Content;
    std::shared_ptr<CachedAd> m_CachedAd;
    Ref<PlayerScreenLoader> m_Screen;
};

} // namespace Orvik::OrvikNetwork::Hub
