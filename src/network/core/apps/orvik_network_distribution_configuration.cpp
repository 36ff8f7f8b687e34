#include "network/core/apps/orvik_network_distribution_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "engine/base/per_app.h"
#include "persistence/data_server/data_server_client.h"

namespace {

struct DistributionState {
    std::shared_ptr<OrvikNetworkDistributionConfiguration> configuration;
};

} // namespace

void OrvikNetworkDistributionConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    if (values->empty()) {
        return;
    }
    if (const TablePtr brands = HashtableExtensions::GetValue<TablePtr>(values, "APP_BRANDS", nullptr)) {
        m_AppBrands.clear();
        for (const auto& [code, brand] : *brands) {
            m_AppBrands.insert_or_assign(code, brand.ToString());
        }
    }
    if (const TablePtr blocked = HashtableExtensions::GetValue<TablePtr>(values, "BRAND_BLOCKED", nullptr)) {
        m_BrandBlocked.clear();
        for (const auto& [brand, countries] : *blocked) {
            std::set<std::string>& set = m_BrandBlocked[brand];
            if (const ListPtr list = countries.List()) {
                for (const Boxed& country : *list) {
                    set.insert(country.ToString());
                }
            }
        }
    }
}

void OrvikNetworkDistributionConfiguration::OnServerResponseError(const DataServerRequest& request) {
    OnDataServerError.Raise(*this);
}

bool OrvikNetworkDistributionConfiguration::IsAppAvailable(const std::string& code,
                                                           const std::string& countryCode) const {
    const auto brand = m_AppBrands.find(code);
    if (brand == m_AppBrands.end() || brand->second.empty()) {
        return true;
    }
    const auto blocked = m_BrandBlocked.find(brand->second);
    return blocked == m_BrandBlocked.end() || !blocked->second.contains(countryCode);
}

void OrvikNetworkDistributionUtility::LoadConfiguration(const Callback<DynamicConfiguration&>& callback) {
    DistributionState& state = PerApp<DistributionState>::Get();
    if (state.configuration) {
        return;
    }
    state.configuration = DynamicConfiguration::Create<OrvikNetworkDistributionConfiguration>();
    state.configuration->ServerResponseReceived.Remove(callback);
    state.configuration->ServerResponseReceived.Add(callback);
    state.configuration->OnDataServerError.Remove(callback);
    state.configuration->OnDataServerError.Add(callback);
    state.configuration->Load();
}

bool OrvikNetworkDistributionUtility::IsAppAvailable(const std::string& code) {
    const auto configuration = Configuration();
    return !configuration || configuration->IsAppAvailable(code, DataServerClient::ClientCountryCode());
}

std::shared_ptr<OrvikNetworkDistributionConfiguration> OrvikNetworkDistributionUtility::Configuration() {
    const DistributionState* state = PerApp<DistributionState>::Find();
    return state ? state->configuration : nullptr;
}
