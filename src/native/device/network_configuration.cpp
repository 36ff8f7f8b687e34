/*
 * Fills the configuration in two layers: OnEnable takes the key and hosts from the settings, and
 * LoadFromJsonFile then replaces them with what a file holds.
 */
#include "native/device/network_configuration.h"

#include "core/extensions/array_list_extensions.h"
#include "core/extensions/hashtable_extensions.h"
#include "native/utilities/native_utilities_settings.h"

void NetworkConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    const auto defaults = NativeUtilitiesSettings::Current();
    m_PublicKey = defaults->LocalNetworkPublicKey();
    m_HostUrls = defaults->LocalNetworkHostUrls();
}

void NetworkConfiguration::LoadFromJsonFile(const JSONFile& jsonFile) {
    using HashtableExtensions::GetValue;
    const TablePtr& values = jsonFile.Values();
    // An empty file changes nothing.
    if (values->empty()) {
        return;
    }
    m_Enabled = GetValue<bool>(values, "Enabled", true);
    // A missing key falls back to the settings, not to the value held before.
    m_PublicKey =
        GetValue<std::string>(values, "PublicKey", NativeUtilitiesSettings::Current()->LocalNetworkPublicKey());
    // Unlike the key, a missing list keeps the current hosts.
    if (const auto urls = GetValue<ListPtr>(values, "HostUrls")) {
        m_HostUrls = ArrayListExtensions::ToList<std::string>(*urls);
    }
}
