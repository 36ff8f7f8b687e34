#pragma once

#include <memory>
#include <string>

#include "network/hub/gate/tappable_hub_asset.h"

class Texture;

namespace Orvik::OrvikNetwork::Hub {

/// Opens the like-or-dislike poll for an app that is not out yet.
namespace OrvikNetworkHubUserInterestService {

static constexpr std::string_view USER_INTEREST_ACTION = "GO_TO_USER_INTEREST_POPUP";

/// `location` is "Hub" or "Drawer".
void PresentPopup(const std::shared_ptr<Texture>& appImage, const std::string& location,
                  TappableHubAsset::eType assetType);

} // namespace OrvikNetworkHubUserInterestService

} // namespace Orvik::OrvikNetwork::Hub
