#include "persistence/configuration/metadata.h"

#include <algorithm>

#include "core/extensions/hashtable_extensions.h"
#include "core/logging/deorvik.h"
#include "core/metadata/project_metadata.h"
#include "persistence/configuration/dynamic_configuration.h"

namespace {

constexpr std::string_view DEBUG_TAG = "Metadata";
constexpr std::string_view UNREADABLE_VERSION = "0.0.0";

constexpr std::pair<std::string_view, std::string_view> TYPE_TO_MODULE_NAME_MAP[] = {
    {"ABTestConfiguration", "com.orvik.abtest"},
    {"ActiveItemManagerConfiguration", "PackDefinition"},
    {"AdvertisementHelperConfiguration", "com.orvik.orviknetwork"},
    {"AgeGateConfiguration", "AgeGate"},
    {"AnalyticsConfiguration", "Analytics"},
    {"ConfigurationManagerConfiguration", "Configuration"},
    {"CreditsConfiguration", "OrvikSettings"},
    {"CrossPromoConfiguration", "com.orvik.orviknetwork"},
    {"DataServerClientConfiguration", "DataServerClient"},
    {"HelpAndFaqConfiguration", "OrvikSettings"},
    {"HelpConfiguration", "OrvikSettings"},
    {"LegalPopupConfiguration", "LegalRequirements"},
    {"LocalizationConfiguration", "com.orvik.localization"},
    {"NativeWebViewConfiguration", "NativeUtilities"},
    {"NetworkConfiguration", "HardwareManager"},
    {"OrvikNetworkConfiguration", "com.orvik.orviknetwork"},
    {"OrvikNetworkCreativesConfiguration", "com.orvik.orviknetwork"},
    {"OrvikNetworkDistributionConfiguration", "com.orvik.orviknetwork"},
    {"OrvikNetworkHubButtonConfiguration", "com.orvik.orviknetwork"},
    {"OrvikNetworkHubCampaignConfiguration", "com.orvik.orviknetwork"},
    {"OrvikNetworkHubConfiguration", "com.orvik.orviknetwork"},
    {"OrvikNetworkHubLayoutConfiguration", "com.orvik.orviknetwork"},
    {"OrvikTelemetryWrapperConfiguration", "OrvikTelemetryWrapper"},
    {"OrvikUIConfiguration", "OrvikUI"},
    {"OverridesConfiguration", "com.orvik.localization"},
    {"PrivacyPolicyConfiguration", "OrvikSettings"},
    {"RateThisAppConfiguration", "RateThisApp"},
    {"SaveManagerConfiguration", "SaveManager"},
    {"SettingsConfiguration", "OrvikSettings"},
    {"UserAgreementConfiguration", "OrvikSettings"},
    {"ValidatedTimeConfiguration", "Utilities"},
};

} // namespace

void Metadata::SetVersion(const VersionNumber& version) {
    const VersionNumber previous = std::exchange(m_Version, version);
    if (previous != version && previous != VersionNumber()) {
        VersionChanged.Raise(previous, version);
    }
}

void Metadata::Load(const LooseTable& values) {
    using HashtableExtensions::GetValue;
    const auto text = GetValue<std::string>(GetValue<TablePtr>(values, KEY), Keys::VERSION);
    if (!text.empty()) {
        SetVersion(VersionNumber::Parse(text).value_or(*VersionNumber::Parse(UNREADABLE_VERSION)));
    }
}

TablePtr Metadata::CreateHashtable(const Object& configuration) {
    TablePtr table = MakeTable();
    if (const std::optional<VersionNumber> sdkVersion = GetSdkVersion(configuration)) {
        table->Set(Keys::SDK_VERSION, sdkVersion->ToString());
    }
    const std::optional<VersionNumber> version = GetModuleVersion(configuration);
    table->Set(Keys::VERSION, version ? version->ToString() : "0");
    return table;
}

std::optional<std::string> Metadata::GetModuleName(const Object& configuration) {
    const std::string className = configuration.ClassName();
    if (dynamic_cast<const DynamicConfiguration*>(&configuration) == nullptr) {
        throw std::invalid_argument(fmt::format("{0} is not a subclass of {1}.", className, "DynamicConfiguration"));
    }
    const auto* entry = std::ranges::find(TYPE_TO_MODULE_NAME_MAP, className, [](auto pair) { return pair.first; });
    if (entry == std::end(TYPE_TO_MODULE_NAME_MAP)) {
        Deorvik::LogErrorFormat(DEBUG_TAG, "Unable to locate module name \"{0}\" in the type-to-module-name-map.",
                                className);
        return std::nullopt;
    }
    return std::string(entry->second);
}

const ModuleMetadata* Metadata::GetModuleMetadata(const Object& configuration) {
    const std::optional<std::string> name = GetModuleName(configuration);
    const ProjectMetadata* project = ProjectMetadata::Instance();
    return name && project != nullptr ? project->GetModuleMetadata(*name) : nullptr;
}

std::optional<VersionNumber> Metadata::GetSdkVersion(const Object& configuration) {
    const ModuleMetadata* module = GetModuleMetadata(configuration);
    return module != nullptr && module->SdkVersion() ? VersionNumber::Parse(module->SdkVersion()->Value())
                                                     : std::nullopt;
}

std::optional<VersionNumber> Metadata::GetModuleVersion(const Object& configuration) {
    const ModuleMetadata* module = GetModuleMetadata(configuration);
    return module != nullptr ? VersionNumber::Parse(module->Version().Value()) : std::nullopt;
}
