#pragma once

#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/network_fixture.h"

/// A started network with a small catalogue of invented apps, their icons below a loopback base address.
class NetworkConfigurationsFixture : public NetworkFixture {
protected:
    static constexpr const char* BASE_URI = "http://127.0.0.1:9/creatives/{0}";

    NetworkConfigurationsFixture() {
        ProvideSettings(fmt::format(R"(BaseURI="{}")", BASE_URI));
        StartNetwork();
        m_Catalogue = DynamicConfiguration::Create<OrvikNetworkCreativesConfiguration>();
        m_Catalogue->LoadFromJsonString(R"({"Creatives": {
            "AAA": {"IconURI": [{"URI": "AAA/icon_a.png"}], "StoreKey": "lumagala.aaa", "EndCardText": "Apple Alley"},
            "BBB": {"IconURI": [{"URI": "BBB/icon_b.png"}], "StoreKey": "lumagala.bbb", "CheckUserInterest": true},
            "CCC": {"IconURI": [{"URI": "CCC/icon_c.png"}], "StoreKey": "lumagala.ccc"},
            "DDD": {"IconURI": [{"URI": "DDD/icon_d.png"}]},
            "EEE": {"IconURI": [{"URI": "EEE/icon_e.png"}]},
            "FFF": {"IconURI": [{"URI": "FFF/icon_f.png"}]},
            "ZEP": {"IconURI": [{"URI": "ZEP/icon_z.png"}]}}})");
    }

    static void SetInstalledApps(const std::string& codes) { Record().ListOfInstalledApps = codes; }

    static std::string Address(const std::string& path) { return fmt::format(fmt::runtime(BASE_URI), path); }

    template <class T>
    static std::shared_ptr<T> Loaded(const std::string& json) {
        auto configuration = DynamicConfiguration::Create<T>();
        configuration->LoadFromJsonString(json);
        return configuration;
    }

    std::shared_ptr<OrvikNetworkCreativesConfiguration> m_Catalogue;
};
