/*
 * Shows the content object and plays a cached ad's video on the loader's screen in two steps.
 * ShowVideoAd subscribes to the player's PrepareCompleted event and starts the preparation;
 * OnPrepareCompleted then drops that subscription and starts playback. The player is looked up
 * afresh for each step, and stopping, pausing and resuming do nothing when there is none.
 */
#include "network/hub/screens/orvik_network_video_player.h"

#include <stdexcept>

#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "network/hub/screens/player_screen_loader.h"
#include "video/player/orvik_video_player.h"

namespace Orvik::OrvikNetwork::Hub {

using OrvikStudios::Videos::OrvikVideoPlayer;

void OrvikNetworkVideoPlayer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Content", m_Content);
    fields.Add("m_Screen", m_Screen, Required);
}

// ShowVideoAd may run before this call; the ad it stored then keeps the content visible.
void OrvikNetworkVideoPlayer::OnCreate() {
    // Nothing shows until a video has been handed over.
    if (m_Content && !m_CachedAd) {
        m_Content->SetActive(false);
    }
}

void OrvikNetworkVideoPlayer::OnDestroy() {
    if (OrvikVideoPlayer* player = Player()) {
        player->PrepareCompleted.Remove(this, &OrvikNetworkVideoPlayer::OnPrepareCompleted);
    }
}

OrvikVideoPlayer* OrvikNetworkVideoPlayer::Player() const {
    const UIScreen* screen = m_Screen->PlayableScreen();
    return screen ? screen->VidePlayer() : nullptr;
}

// A missing player throws, while a missing ad or video is only logged and leaves the stored ad and
// the content as they were.
void OrvikNetworkVideoPlayer::ShowVideoAd(const std::shared_ptr<CachedAd>& cachedAd) {
    OrvikVideoPlayer* player = Player();
    if (player == nullptr) {
        throw std::logic_error("The hub's video player has no screen with a player");
    }
    if (!cachedAd || !cachedAd->Video.VideoResource) {
        Deorvik::LogError("No video or ad available");
        return;
    }
    m_CachedAd = cachedAd;
    if (m_Content) {
        m_Content->SetActive(true);
    }
    // Removing first keeps a second call from adding the handler twice, and adding before Prepare
    // catches a completion raised during that call.
    player->PrepareCompleted.Remove(this, &OrvikNetworkVideoPlayer::OnPrepareCompleted);
    player->PrepareCompleted.Add(this, &OrvikNetworkVideoPlayer::OnPrepareCompleted);
    player->Prepare(cachedAd->Video.VideoResource);
}

void OrvikNetworkVideoPlayer::OnPrepareCompleted(Services::OrvikNetworkHubAdService::VideoResourcePtr resource) {
    OrvikVideoPlayer* player = Player();
    if (player == nullptr) {
        return;
    }
    // The subscription serves a single preparation, so a later one that ShowVideoAd did not start
    // is not played from here.
    player->PrepareCompleted.Remove(this, &OrvikNetworkVideoPlayer::OnPrepareCompleted);
    player->Play(std::move(resource));
}

void OrvikNetworkVideoPlayer::StopVideoPlayback() {
    if (OrvikVideoPlayer* player = Player()) {
        player->Stop();
    }
}

void OrvikNetworkVideoPlayer::ClosePlayer() {
    StopVideoPlayback();
    if (m_Content) {
        m_Content->SetActive(false);
    }
}

void OrvikNetworkVideoPlayer::PauseVideo() {
    if (OrvikVideoPlayer* player = Player(); player && player->VideoPlaying()) {
        player->Pause();
    }
}

void OrvikNetworkVideoPlayer::ResumeVideo() {
    if (OrvikVideoPlayer* player = Player(); player && player->IsPaused()) {
        player->Resume();
    }
}

} // namespace Orvik::OrvikNetwork::Hub
