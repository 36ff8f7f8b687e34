#pragma once

#include "ads/configurations/ad_wrapper_configuration.h"

namespace Orvik::OrvikNetwork::Hub::Configurations {

/// The hub's ad-service configuration: the common one, under the hub's key.
class OrvikNetworkHubConfiguration : public Orvik::Advertisements::Configurations::AdWrapperConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "OrvikNetworkHub";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
};

} // namespace Orvik::OrvikNetwork::Hub::Configurations
