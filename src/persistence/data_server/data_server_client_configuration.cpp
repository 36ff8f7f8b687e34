/*
 * Takes both server addresses from the settings when the configuration is enabled, then lets a
 * loaded JSON file replace them.
 */
#include "persistence/data_server/data_server_client_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "persistence/data_server/data_server_client_settings.h"

void DataServerClientConfiguration::OnEnable() {
    SwrveDynamicConfiguration::OnEnable();
    ReadAddresses({});
}

void DataServerClientConfiguration::LoadFromJsonFile(const JSONFile& file) {
    // An empty file leaves the addresses as they are.
    if (!file.Values()->empty()) {
        ReadAddresses(*file.Values());
    }
}

void DataServerClientConfiguration::ReadAddresses(const LooseTable& values) {
    const auto defaults = DataServerClientSettings::Current();
    // A key the table lacks falls back to the settings, not to the address held before.
    m_ProductionURL = HashtableExtensions::GetValue<std::string>(values, "ProductionURL", defaults->ProductionURL());
    m_DevelopmentURL = HashtableExtensions::GetValue<std::string>(values, "DevelopmentURL", defaults->DevelopmentURL());
}
