/*
 * Runs the exit gate from opening to closing. Show records where the tap came from, builds the
 * challenge, starts the duration timer and opens the gate, then takes the back key away from the
 * flow manager. The gate's opened and closed events lead to OnOpened and OnClosed, which switch
 * the cameras and, on closing, restore the key and finish the telemetry. The saved back-key
 * callback and its flag carry the state between the two ends.
 */
#include "network/hub/gate/orvik_network_hub_age_gate.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/render/texture.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "network/hub/screens/orvik_network_hub_more_orvik.h"
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"
#include "network/hub/utilities/orvik_network_hardware_settings.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "settings/age_gates/age_gate_builder.h"

namespace Orvik::OrvikNetwork::Hub {

namespace {

using OrvikStudios::AgeGates::AgeGateBuilder;
using OrvikStudios::AgeGates::eChallengeType;
using Services::OrvikNetworkHubAdService;
using Services::OrvikNetworkHubMoreOrvik;
using Services::OrvikNetworkHubMoreOrvikAdService;
using Utilities::OrvikNetworkHardwareSettings;

} // namespace

void OrvikNetworkHubAgeGate::Show(const std::shared_ptr<CachedAd>& cachedAd, const Callback<eResult>& onClosed,
                                  const std::shared_ptr<Texture>& icon, const std::string& appTitle) {
    if (cachedAd) {
        AgeGateTelemetry::AddProperty("entry_point", cachedAd->Entry.EntryPoint);
        AgeGateTelemetry::AddProperty(
            "entry_point_details",
            Strings::Replace(cachedAd->Entry.Location, OrvikNetworkHubAdService::HUB_BUTTON_LOCATION_NAME, ""));
    }
    m_OnClosed = onClosed;
    AgeGateBuilder builder;
    builder.SetChallengeType(eChallengeType::EXIT_SHAPE_IMAGE);
    builder.ChallengeParameters()->Set(IMAGE_SHAPE_GATE, Boxed(icon));
    builder.ChallengeParameters()->Set(APP_NAME, appTitle);
    if (cachedAd && cachedAd->App && !cachedAd->App->Url.empty()) {
        builder.ChallengeParameters()->Set(EXTERNAL_URL, true);
    }
    // Only needed when the screen is not upright; in portrait SetHubCameraEnabled swaps the
    // cameras instead.
    if (!OrvikNetworkHardwareSettings::IsPortrait()) {
        builder.ChallengeParameters()->Set(SHOULD_CHANGE_LAYER, true);
    }
    builder.Opened().Add(this, &OrvikNetworkHubAgeGate::OnOpened);
    // The caller's callback runs first, while the back key is still detached and the exit-gate
    // telemetry still open. If it calls Forget, the OnClosed that follows leaves the key alone.
    builder.Closed().Add(this, [this](eResult result) {
        if (m_OnClosed) {
            m_OnClosed(result);
        }
        OnClosed(result);
    });
    AgeGateTelemetry::OpenExitGate();
    m_DurationTracker.Begin();
    builder.ShowAgeGate();
    // The key's callback is emptied so that a back press does not reach the hub's handler under
    // the gate. The flag is set only when there was a callback to save, so OnClosed never
    // overwrites the key with an empty one.
    if (FlowManager* flow = FlowManager::Find(); flow && flow->OnBackButtonPressed) {
        m_SavedAndroidBackButtonPressed = flow->OnBackButtonPressed;
        m_HasSavedBackButton = true;
        flow->OnBackButtonPressed = {};
    }
}

// Drops the saved callback without assigning it to the flow manager; OnClosed does that itself
// before calling this.
void OrvikNetworkHubAgeGate::Forget() {
    m_SavedAndroidBackButtonPressed = {};
    m_HasSavedBackButton = false;
}

void OrvikNetworkHubAgeGate::OnOpened() {
    SetHubCameraEnabled(false);
}

void OrvikNetworkHubAgeGate::OnClosed(eResult result) {
    if (FlowManager* flow = FlowManager::Find(); flow && m_HasSavedBackButton) {
        flow->OnBackButtonPressed = m_SavedAndroidBackButtonPressed;
    }
    Forget();
    // End closes the span begun in Show, so the duration also covers the time the gate took to
    // open.
    AgeGateTelemetry::AddProperty("duration", fmt::format("{}", m_DurationTracker.End()));
    AgeGateTelemetry::AddProperty("close_reason", OrvikStudios::AgeGates::ResultName(result));
    AgeGateTelemetry::CloseExitGate();
    SetHubCameraEnabled(true);
}

void OrvikNetworkHubAgeGate::SetHubCameraEnabled(bool enabled) {
    // Does nothing unless the screen is upright and a camera manager exists.
    if (!OrvikNetworkHardwareSettings::IsPortrait() || CameraManager::IsInstanceNull()) {
        return;
    }
    CameraManager& cameras = CameraManager::Instance();
    const std::string name(OrvikNetworkHubMoreOrvik::HUB_CAMERA_NAME);
    auto keys = cameras.RegisteredKeys();
    // The hub camera is registered on first need and found by name from then on. With no hub
    // screen or camera to register, the function returns before it touches the interface camera
    // either.
    if (std::ranges::find(keys, name) == keys.end()) {
        const auto* service =
            dynamic_cast<OrvikNetworkHubMoreOrvikAdService*>(OrvikNetworkHubAdService::MoreOrvikAdService());
        const OrvikNetworkHubMoreOrvik* screen = service ? service->MoreOrvikHub() : nullptr;
        if (screen == nullptr || screen->HubCamera() == nullptr) {
            return;
        }
        cameras.RegisterCamera(name, *screen->HubCamera(), false);
    }
    if (Camera* camera = cameras.Item(name)) {
        camera->SetEnabled(enabled);
    }
    // Upright, the gate stays on the game's interface layer, whose camera the hub turned off while it shows: that
    // camera draws the gate while it is up, and goes off again with it unless the hub has closed meanwhile.
    if (Camera* gui = cameras.GUICamera();
        gui != nullptr && (!enabled || OrvikNetworkHubAdService::MoreOrvikHubIsShowing())) {
        gui->SetEnabled(!enabled);
    }
}

} // namespace Orvik::OrvikNetwork::Hub
