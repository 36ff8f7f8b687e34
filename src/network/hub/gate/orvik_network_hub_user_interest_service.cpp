/*
 * Opens the poll by packing the tapped picture, its place and its kind into a table and triggering
 * the flow action that shows the popup.
 */
#include "network/hub/gate/orvik_network_hub_user_interest_service.h"

#include "core/values/loose_table.h"
#include "engine/base/enum_names.h"
#include "engine/render/texture.h"
#include "flow/navigation/flow_manager.h"
#include "network/hub/services/orvik_network_hub_ad_service.h"

namespace Orvik::OrvikNetwork::Hub::OrvikNetworkHubUserInterestService {

void PresentPopup(const std::shared_ptr<Texture>& appImage, const std::string& location,
                  TappableHubAsset::eType assetType) {
    auto parameters = std::make_shared<LooseTable>();
    parameters->Set("APP_ICON_IMAGE", Boxed(appImage));
    parameters->Set("Location", location);
    // The kind travels as its name because the poll's view parses it back into the enum.
    parameters->Set("AssetType", std::string(EnumName(assetType)));
    // The poll's view turns touches on again in OnPromptClosed.
    Services::OrvikNetworkHubAdService::DisableTouches();
    if (FlowManager* flow = FlowManager::Find()) {
        flow->TriggerAction(std::string(USER_INTEREST_ACTION), parameters);
    }
}

} // namespace Orvik::OrvikNetwork::Hub::OrvikNetworkHubUserInterestService
