#pragma once

#include <memory>
#include <string>

#include "core/timing/duration_tracker.h"
#include "engine/base/callback.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"
#include "settings/age_gates/age_gate_types.h"

class Texture;

namespace Orvik::OrvikNetwork::Hub {

/// The parental gate's exit challenge in front of a store page from the hub: the grown-up picks out the tapped app's
/// icon. It records the exit-gate telemetry and keeps the hub's camera and back key out of the gate's way.
class OrvikNetworkHubAgeGate : public Referable {
public:
    using CachedAd = Services::OrvikNetworkHubAdService::CachedAd;
    using eResult = OrvikStudios::AgeGates::eResult;

    static constexpr std::string_view IMAGE_SHAPE_GATE = "IMAGE_SHAPE_GATE";
    static constexpr std::string_view APP_NAME = "APP_NAME";
    static constexpr std::string_view EXTERNAL_URL = "EXTERNAL_URL";
    static constexpr std::string_view SHOULD_CHANGE_LAYER = "ShouldChangeLayer";

    void Show(const std::shared_ptr<CachedAd>& cachedAd, const Callback<eResult>& onClosed,
              const std::shared_ptr<Texture>& icon, const std::string& appTitle);
    /// Puts the back key back; for a hub that closed under its gate, which must not take it back later.
    void Forget();

    static void SetHubCameraEnabled(bool enabled);

private:
    void OnOpened();
    void OnClosed(eResult result);

    DurationTracker m_DurationTracker;
    Callback<> m_SavedAndroidBackButtonPressed;
    bool m_HasSavedBackButton = false;
    Callback<eResult> m_OnClosed;
};

} // namespace Orvik::OrvikNetwork::Hub
