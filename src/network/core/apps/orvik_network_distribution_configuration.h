#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "persistence/configuration/filterable_configuration.h"

/// Per app and country, whether an app may be advertised: apps belong to brands, and brands can be blocked in
/// countries.
class OrvikNetworkDistributionConfiguration : public FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_KEY = "OrvikNetworkDistribution";

    /// The configuration server answered with an error for it.
    Event<DynamicConfiguration&> OnDataServerError;

    std::string Key() const override { return std::string(CONFIG_KEY); }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] bool IsAppAvailable(const std::string& code, const std::string& countryCode) const;

protected:
    void OnServerResponseError(const DataServerRequest& request) override;

private:
    std::map<std::string, std::string, std::less<>> m_AppBrands;
    std::map<std::string, std::set<std::string>, std::less<>> m_BrandBlocked;
};

/// The one distribution configuration of the run.
namespace OrvikNetworkDistributionUtility {

/// Creates and loads it once; the callback hears its server response and its data-server error alike.
void LoadConfiguration(const Callback<DynamicConfiguration&>& callback);
/// True while no configuration exists.
bool IsAppAvailable(const std::string& code);
std::shared_ptr<OrvikNetworkDistributionConfiguration> Configuration();

} // namespace OrvikNetworkDistributionUtility
