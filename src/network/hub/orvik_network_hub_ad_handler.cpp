/*
 * Connects the common ad handling to the hub's ad service. Load calls go to the base handler and
 * then fill one of two caches, CallService plays from the matching one, and the service reports
 * back through an event subscribed to while the handler is enabled. OnAdStatusReceived turns those
 * reports into telemetry, listener messages and base-class results. It also silences the game's
 * audio when an ad appears and restores it on dismissal, using flags shared by all handlers in the
 * app.
 */
#include "network/hub/orvik_network_hub_ad_handler.h"

#include "ads/utilities/ad_extensions.h"
#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/platform/device_facts.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/user_activity.h"

#include <fmt/format.h>

namespace Orvik::OrvikNetwork::Hub {

using OrvikStudios::Voiceovers::VoiceoverManager;

namespace {

/// What the hub paused, so that whichever handler sees the dismissal undoes exactly that.
struct PausedByAd {
    bool m_MusicPausedByAd = false;
    bool m_SFXPausedByAd = false;
    bool m_VOPausedByAd = false;
};

PausedByAd& Paused() {
    return PerApp<PausedByAd>::Get();
}

} // namespace

using Services::OrvikNetworkHubAdService;

// The subscription follows the base class's enabling and is removed before its disabling, so hub
// statuses arrive only while the base is enabled.
void OrvikNetworkHubAdHandler::OnEnable() {
    AdHandler::OnEnable();
    OrvikNetworkHubAdService::HubAdStatusUpdated().Add(this, &OrvikNetworkHubAdHandler::OnAdStatusReceived);
}

void OrvikNetworkHubAdHandler::OnDisable() {
    OrvikNetworkHubAdService::HubAdStatusUpdated().Remove(this, &OrvikNetworkHubAdHandler::OnAdStatusReceived);
    AdHandler::OnDisable();
}

void OrvikNetworkHubAdHandler::LoadInterstitialAd(const std::string& id) {
    AdHandler::LoadInterstitialAd(id);
    OrvikNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

void OrvikNetworkHubAdHandler::LoadVideoAd(const std::string& id) {
    AdHandler::LoadVideoAd(id);
    // Videos go into the interstitial cache, the same one CallService plays from and
    // OnCallbackReceived clears for any ad that is not a hub button.
    OrvikNetworkHubAdService::CacheInterstitialAd(m_AdBeingProcessed);
}

void OrvikNetworkHubAdHandler::LoadHubButtonAd(const std::string& id) {
    AdHandler::LoadHubButtonAd(id);
    OrvikNetworkHubAdService::CacheHubButtonAd(m_AdBeingProcessed);
}

// The reason for opening is added before the ad is played, so it is already in place when the
// displayed status arrives. An ad other than the hub button counts as automatic, for the trigger
// as well as the telemetry.
void OrvikNetworkHubAdHandler::CallService() {
    AdHandler::CallService();
    if (m_AdType == AdType::HubButton) {
        UserActivity::AddToHubTelemery("open_reason", "Player");
        OrvikNetworkHubAdService::PlayHubButtonAd();
        return;
    }
    OrvikNetworkHubWrapper::SetHubTrigger(eHubTrigger::AUTOMATIC);
    UserActivity::AddToHubTelemery("open_reason", "Automatic");
    UserActivity::AddToHubTelemery("icon_button_tapped", "Automatic");
    OrvikNetworkHubAdService::PlayInterstitialAd();
}

void OrvikNetworkHubAdHandler::OnCallbackReceived(Orvik::Advertisements::Services::AdStatusListener& listener) {
    AdHandler::OnCallbackReceived(listener);
    // Only a cache timeout needs extra work here: the cache that belongs to this ad kind is
    // emptied. The base class has already handled the status by then.
    if (listener.Status() != eStatus::AD_CACHE_TIME_OUT) {
        return;
    }
    if (m_AdType == AdType::HubButton) {
        OrvikNetworkHubAdService::ClearHubButtonAdCache();
    } else {
        OrvikNetworkHubAdService::ClearInterstitialAdCache();
    }
}

void OrvikNetworkHubAdHandler::OnAdStatusReceived(eStatus status) {
    // The kind comes from the ad being processed, not from m_AdType, which CallService uses.
    const AdType adType = AdExtensions::AdType(m_AdBeingProcessed);
    switch (status) {
    case eStatus::AD_DISPLAYED: {
        UserActivity::AddToHubTelemery("entry_point", m_AdBeingProcessed.EntryPoint);
        AgeGateTelemetry::AddProperty("entry_point", m_AdBeingProcessed.EntryPoint);
        std::string details = m_AdBeingProcessed.Location;
        // The details keep only what follows the button prefix: "HubButtonMenu" is reported as
        // "Menu".
        details = Strings::Replace(details, "HubButton", "");
        UserActivity::AddToHubTelemery("entry_point_details", details);
        AgeGateTelemetry::AddProperty("entry_point_details", details);
        // The game is silenced before the listener hears that the ad is showing.
        PauseAudio(adType);
        if (m_Listener) {
            m_Listener->SendServiceStatus(eStatus::AD_DISPLAYED);
        }
        if (adType == AdType::Video || adType == AdType::Interstitial) {
            UserActivity::OpenInterstitial();
            // Read after OpenInterstitial, so the number is the one that stands once this showing
            // has been opened.
            AgeGateTelemetry::AddProperty("parent_position_number", UserActivity::GetCurrentSessionInterstitialCount());
        } else if (adType == AdType::HubButton) {
            UserActivity::OpenHub();
        }
        break;
    }
    case eStatus::AD_DISMISSED: {
        UnPauseAudio();
        // Without a reachability instance the connection is reported as offline.
        const bool isOnline =
            !OrvikInternetReachability::IsInstanceNull() && OrvikInternetReachability::Instance().IsInternetReachable();
        UserActivity::AddToHubTelemery("connection_status", isOnline ? "online" : "offline");
        const bool isLocal = DeviceFacts::Current().NetworkReachability() == eReachability::LocalNetwork;
        UserActivity::AddToHubTelemery("connection_type", isLocal ? "wifi" : "cellular");
        // The duration and connection details are added before the close calls below, so they are
        // in place when the showing is closed.
        UserActivity::AddToHubTelemery("total_duration", fmt::format("{}", GetAdDuration()));
        if (adType == AdType::Video || adType == AdType::Interstitial) {
            UserActivity::CloseInterstitial();
        } else if (adType == AdType::HubButton) {
            UserActivity::CloseHub();
        }
        // Cleared so that the entry point of this showing does not carry over to the next one.
        AgeGateTelemetry::ClearProperties();
        // Success is reported last, after audio and telemetry are settled, and with no reward.
        AdShowSuccess(eRewardResult::NONE);
        break;
    }
    case eStatus::AD_CACHE_SUCCESS:
        CacheSuccess("");
        break;
    case eStatus::AD_CACHE_FAILED:
        CacheFailed("");
        break;
    case eStatus::AD_CLICKED_BY_USER:
        if (m_Listener) {
            m_Listener->SendServiceStatus(eStatus::AD_CLICKED_BY_USER);
        }
        break;
    default:
        break;
    }
}

// Each flag is set only for sound that this call really paused. If the player has muted the music
// but not the effects, only the effects flag is set, and the dismissal leaves the music alone.
void OrvikNetworkHubAdHandler::PauseAudio(AdType adType) {
    PausedByAd& paused = Paused();
    if (!AudioManager::IsInstanceNull()) {
        AudioManager& audio = AudioManager::Instance();
        // An image popup keeps the music playing.
        if (adType != AdType::Interstitial) {
            if (!audio.IsMusicMuted()) {
                audio.PauseUIMusic();
                audio.PauseMusic();
                paused.m_MusicPausedByAd = true;
            }
            if (!audio.IsSFXMuted()) {
                audio.PauseVOSFX();
                audio.PauseAllLoopingSFX();
                paused.m_SFXPausedByAd = true;
            }
        }
    }
    // Voiceovers pause for every ad kind, image popups included. Those already paused are not
    // flagged, so whoever paused them keeps control.
    if (VoiceoverManager* voiceovers = VoiceoverManager::Find(); voiceovers && !voiceovers->IsPaused()) {
        voiceovers->Pause();
        paused.m_VOPausedByAd = true;
    }
}

// Goes by the flags alone, not by the ad kind, so a dismissal with nothing paused changes nothing.
void OrvikNetworkHubAdHandler::UnPauseAudio() {
    PausedByAd& paused = Paused();
    if (!AudioManager::IsInstanceNull()) {
        AudioManager& audio = AudioManager::Instance();
        if (paused.m_MusicPausedByAd) {
            audio.PlayMusic();
            audio.PlayUIMusic();
        }
        if (paused.m_SFXPausedByAd) {
            audio.ResumeVOSFX();
            audio.ResumeAllLoopingSFX();
        }
    }
    // Cleared even when the audio manager is gone, so a later dismissal cannot resume sound on the
    // strength of an old pause.
    paused.m_MusicPausedByAd = false;
    paused.m_SFXPausedByAd = false;
    if (paused.m_VOPausedByAd) {
        // Looked up afresh, since the manager may have gone while the ad was showing; the flag is
        // cleared either way.
        if (VoiceoverManager* voiceovers = VoiceoverManager::Find()) {
            voiceovers->Resume();
        }
        paused.m_VOPausedByAd = false;
    }
}

} // namespace Orvik::OrvikNetwork::Hub
