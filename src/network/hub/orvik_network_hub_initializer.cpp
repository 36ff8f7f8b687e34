/*
 * Startup step that hooks the hub into the advertisement facade: it installs the factory for the
 * screen's service, registers the wrapper, and then compares the hub's layer with its expected
 * slot.
 */
#include "network/hub/orvik_network_hub_initializer.h"

#include "ads/advertisement_helper.h"
#include "engine/base/log.h"
#include "engine/scene/layers.h"
#include "network/hub/orvik_network_hub_wrapper.h"
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"

void OrvikNetworkHubInitializer::InitializeModule() {
    Orvik::OrvikNetwork::Hub::Services::OrvikNetworkHubMoreOrvikAdService::Register();
    Orvik::OrvikNetwork::Hub::OrvikNetworkHubWrapper::Load();
    CheckForHubLayer();
    OnSuccess();
}

void OrvikNetworkHubInitializer::CheckForHubLayer() {
    // A missing layer and one at another index both differ from 31, and either only logs, so
    // OnSuccess is still reached.
    if (Layers::Find(HUB_LAYER_NAME) != std::optional<int>(HUB_LAYER_INDEX)) {
        Log::Error(
            "\"{}\" can't be found at the correct position in your list of layers. Please add it at position 31.",
            HUB_LAYER_NAME);
    }
}

bool OrvikNetworkHubInitializer::IsModuleInitialized() const {
    return Orvik::Advertisements::AdWrapper::IsInitialized<Orvik::OrvikNetwork::Hub::OrvikNetworkHubWrapper>();
}
