#include "persistence/ab_test/ab_test_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/singletons/core_services.h"
#include "core/text/invariant.h"
#include "localization/i_localization_service.h"
#include "native/device/device.h"
#include "native/utilities/utils.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "persistence/data_server/data_server_client.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

using HashtableExtensions::GetValue;

namespace {

namespace Property {
constexpr std::string_view DEVICE_LOCATION = "ABTEST_DEVICE_LOCATION";
constexpr std::string_view IS_INTERNAL = "ABTEST_IS_INTERNAL";
constexpr std::string_view IS_USER_ELIGIBLE = "ABTEST_IS_USER_ELIGIBLE";
constexpr std::string_view IS_USER_NEW = "ABTEST_IS_USER_NEW";
constexpr std::string_view IS_USER_REINSTALL = "ABTEST_IS_USER_REINSTALL";
constexpr std::string_view LANGUAGE = "ABTEST_LANGUAGE";
constexpr std::string_view NAME = "ABTEST_NAME";
constexpr std::string_view STORE_LOCATION = "ABTEST_STORE_LOCATION";
constexpr std::string_view VARIANT = "ABTEST_VARIANT";
constexpr std::string_view AFFECTED_CONFIGS = "ABTEST_AFFECTED_CONFIGS";

constexpr std::string_view RESET_PROPERTIES_ON_REINSTALL[] = {
    DEVICE_LOCATION, IS_INTERNAL, IS_USER_ELIGIBLE, IS_USER_NEW, IS_USER_REINSTALL,
    LANGUAGE,        NAME,        STORE_LOCATION,   VARIANT,     AFFECTED_CONFIGS};
} // namespace Property

constexpr std::string_view NOT_APPLICABLE_FOR_REINSTALL = "N/A";

void Report(std::string_view property, std::string_view value) {
    OrvikTelemetry::SetUserProperty(property, std::string(value));
}

} // namespace

void ABTestConfiguration::SetLocalValues() {
    if (std::string region = Utils::GetUserCountry(); !region.empty()) {
        m_StoreLocation = std::move(region);
    }
    SetStoreLocation(m_StoreLocation);
    if (const auto* localization = CoreServices::Get<ILocalizationService>();
        localization && localization->GetLocale()) {
        SetLanguage(localization->GetLocale()->GetLanguage().GetTag().value_or(UNKNOWN));
    }

    SaveManager& saves = SaveManager::Instance();
    saves.AddEncryptedKey(IS_USER_NEW_SAVE_KEY);
    // A player the app network has seen install before is not new, whatever this save file says.
    const OrvikNetworkUser* networkUser = OrvikNetworkService::User();
    SetIsUserNew(saves.Load(IS_USER_NEW_SAVE_KEY, !networkUser || networkUser->UserTelemetry.TotalNbInstall < 2));
    saves.AddEncryptedKey(IS_USER_ELIGIBLE_SAVE_KEY);
    SetIsUserEligible(saves.Load(IS_USER_ELIGIBLE_SAVE_KEY, true));

    SetIsInternal(m_IsInternal || Device::IsInternal());
    Device::FileRequestComplete().Add(this, &ABTestConfiguration::OnInternalCheckComplete);
    Device::UpdateStatus();

    if (ABTestUserGroup::HasExistingData()) {
        ABTestUserGroup saved;
        saved.Load();
        m_UserGroups.clear();
        Join(saved);
    }
    m_IsLocalValuesSet = true;
}

void ABTestConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const LooseTable& values = *file.Values();
    if (values.empty()) {
        return;
    }
    Report(Property::DEVICE_LOCATION, DataServerClient::ClientCountryCode());
    const bool hadGroup = !m_UserGroups.empty();
    const bool hasChanged = ApplyDetails(values);
    if (const ListPtr groups = values.Get(Keys::USER_GROUPS).List()) {
        ApplyGroups(*groups);
    }

    const bool hasGroup = !m_UserGroups.empty();
    if (hasGroup && !hadGroup && !m_IsUserEligible) {
        OrvikTelemetry::LogEvent("ABTest_JoinedWhileNotEligible");
    }
    if (hasGroup && (hasChanged || !hadGroup)) {
        OrvikTelemetry::LogEvent("ABTest_DetailsUpdated");
    }
    if (!hasGroup && !m_IsUserNew) {
        for (const std::string_view property : Property::RESET_PROPERTIES_ON_REINSTALL) {
            Report(property, NOT_APPLICABLE_FOR_REINSTALL);
        }
    }
}

void ABTestConfiguration::ClearSavedData() {
    for (ABTestUserGroup& group : m_UserGroups) {
        group.ClearSavedData();
    }
    m_UserGroups.clear();
    SaveManager::Instance().Remove(IS_USER_NEW_SAVE_KEY);
    SaveManager::Instance().Remove(IS_USER_ELIGIBLE_SAVE_KEY);
}

void ABTestConfiguration::SetStoreLocation(std::string location) {
    m_StoreLocation = std::move(location);
    Report(Property::STORE_LOCATION, m_StoreLocation);
}

void ABTestConfiguration::SetLanguage(std::string language) {
    m_Language = std::move(language);
    Report(Property::LANGUAGE, m_Language);
}

void ABTestConfiguration::SetIsUserNew(bool isNew) {
    m_IsUserNew = isNew;
    Report(Property::IS_USER_NEW, Invariant::ToString(isNew));
    SaveManager::Instance().Save(IS_USER_NEW_SAVE_KEY, isNew);
}

void ABTestConfiguration::SetIsUserEligible(bool isEligible) {
    m_IsUserEligible = isEligible;
    Report(Property::IS_USER_ELIGIBLE, Invariant::ToString(isEligible));
    SaveManager::Instance().Save(IS_USER_ELIGIBLE_SAVE_KEY, isEligible);
}

void ABTestConfiguration::SetIsInternal(bool isInternal) {
    m_IsInternal = isInternal;
    Report(Property::IS_INTERNAL, Invariant::ToString(isInternal));
}

void ABTestConfiguration::SetIsUserReinstall(bool isReinstall) {
    m_IsUserReinstall = isReinstall;
    Report(Property::IS_USER_REINSTALL, Invariant::ToString(isReinstall));
}

void ABTestConfiguration::OnDataServerResponse(DataServerRequest& request) {
    m_InitialDataServerRequestReceived |= !request.DidError();
    FilterableConfiguration::OnDataServerResponse(request);
}

void ABTestConfiguration::OnServerResponseError(const DataServerRequest&) {
    // A player who has begun on the default values would spoil any test joined later.
    if (!m_InitialDataServerRequestReceived) {
        SetIsUserEligible(false);
    }
}

void ABTestConfiguration::OnInternalCheckComplete() {
    SetIsInternal(m_IsInternal || Device::IsInternal());
    m_IsInternalSet = true;
}

bool ABTestConfiguration::ApplyDetails(const LooseTable& values) {
    const auto details = [this] {
        return std::tuple(m_StoreLocation, m_Language, m_IsUserNew, m_IsUserEligible, m_IsInternal);
    };
    const auto before = details();

    if (auto location = GetValue<std::string>(values, Keys::STORE_LOCATION, UNKNOWN); location != UNKNOWN) {
        SetStoreLocation(std::move(location));
    }
    if (values.Contains(Keys::LANGUAGE)) {
        const auto language = GetValue<std::string>(values, Keys::LANGUAGE);
        SetLanguage(language.empty() ? UNKNOWN : language);
    }
    if (values.Contains(Keys::IS_USER_NEW)) {
        SetIsUserNew(GetValue<bool>(values, Keys::IS_USER_NEW, true));
    }
    // The server can take eligibility away and mark a device as internal, but never the reverse.
    if (!GetValue<bool>(values, Keys::IS_USER_ELIGIBLE, true)) {
        SetIsUserEligible(false);
    }
    if (GetValue<bool>(values, Keys::IS_INTERNAL, false)) {
        SetIsInternal(true);
    }
    return details() != before;
}

void ABTestConfiguration::ApplyGroups(const LooseList& groups) {
    m_UserGroups.clear();
    for (const Boxed& element : groups) {
        const ABTestUserGroup group =
            element.Table() ? ABTestUserGroup::FromTable(*element.Table()) : ABTestUserGroup();
        if (!group.IsComplete()) {
            continue;
        }
        group.Save();
        Join(group);
        for (const std::string& key : group.ConfigsAffected()) {
            if (m_AffectedConfigsLocation.insert(key).second) {
                Report(LocationPropertyName(key), Locations::AB_TEST);
            }
        }
    }
}

void ABTestConfiguration::Join(const ABTestUserGroup& group) {
    m_UserGroups.push_back(group);
    Report(Property::NAME, group.Name());
    Report(Property::VARIANT, group.Variant());
    Report(Property::AFFECTED_CONFIGS, group.JoinedConfigs());
}
