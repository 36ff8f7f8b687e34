#include "network/cross_promo/cross_promo_configuration.h"

#include <algorithm>

#include "core/extensions/hashtable_extensions.h"
#include "network/core/apps/apps_query_service.h"
#include "network/core/apps/orvik_network_distribution_configuration.h"
#include "persistence/save/save_manager.h"

namespace Orvik::CrossPromo {
namespace {

using HashtableExtensions::GetValue;
using OrvikNetwork::Hub::Configurations::OrvikNetworkHubCycle::eType;

int NextIndex(int index, int count) {
    return count == 0 ? index + 1 : (index + 1) % count;
}

} // namespace

CrossPromoConfiguration::LocationTable CrossPromoConfiguration::GetLocationEntries(const LocationTable& oldLocations,
                                                                                   const TablePtr& table) {
    LocationTable locations;
    if (!table) {
        return locations;
    }
    for (const auto& [name, value] : *table) {
        if (!value.Is<TablePtr>()) {
            continue;
        }
        auto location = std::make_shared<CrossPromoLocation>(value.As<TablePtr>());
        if (const auto old = oldLocations.find(name); old != oldLocations.end()) {
            location->CurrentCountTrayStartedOpen = old->second->CurrentCountTrayStartedOpen;
            location->CurrentCountTrayWasAvailable = old->second->CurrentCountTrayWasAvailable;
        }
        locations.insert_or_assign(name, std::move(location));
    }
    return locations;
}

void CrossPromoConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    if (!values) {
        return;
    }
    const bool isNewCopy = m_LastReadCopy.lock() != values;
    m_LastReadCopy = values;
    ReadValues(values);
    m_Locations = GetLocationEntries(m_Locations, GetValue<TablePtr>(values, "Locations"));
    ReadApps(values);
    if (m_AppDetails.empty()) {
        return;
    }
    if (m_ReprioritizeInstalledApps) {
        MoveInstalledAppsLast();
    }
    Rotate(isNewCopy);
}

void CrossPromoConfiguration::ReadValues(TableView values) {
    m_Enabled = GetValue<bool>(values, "Enabled", true);
    m_SkipLandingPage = GetValue<bool>(values, "SkipLandingPage", false);
    m_ShowAgeGate = GetValue<bool>(values, "ShowAgeGate", false);
    m_ShowAgeGateImage = GetValue<bool>(values, "ShowAgeGateImage", true);
    m_AgeGateMessageDisplayDelay = GetValue<float>(values, "AgeGateMessageDisplayDelay", 1.0f);
    m_AutoOpenTime = GetValue<float>(values, "AutoOpenTime", 15.0f);
    m_StandardImageResolution = GetValue<int>(values, "StandardImageResolution", 128);
    m_CrossPromoSceneFadeInTime = GetValue<float>(values, "CrossPromoSceneFadeInTime", 1.0f);
    m_AppCampaignToken = GetValue<std::string>(values, "AppCampaignToken", "");
    m_ProviderToken = GetValue<std::string>(values, "ProviderToken", "");
    m_TrayTargetAspectRatio = GetValue<float>(values, "TrayTargetAspectRatio", 1.333333f);
    m_TrayScaler = GetValue<float>(values, "TrayScaler", 1.0f);
    // Empty text takes the default, as for numbers.
    const auto text = [&values](const char* key, const char* fallback) {
        std::string value = GetValue<std::string>(values, key, fallback);
        return value.empty() ? std::string(fallback) : value;
    };
    m_AdTextLocalizationKey = text("AdTextLocalizationKey", "AD_WORD");
    m_AdText = text("AdText", "AD");
    m_MaskImagePath = GetValue<std::string>(values, "Mask", "");
    m_HighlightImagePath = GetValue<std::string>(values, "Highlight", "");
    m_AdTextPosition = GetValue<eAdTextPosition>(values, "AdTextPosition", eAdTextPosition::LEFT);
    m_HideTrayIfNoContent = GetValue<bool>(values, "HideTrayIfNoContent", false);
    m_TrayPopUpTime = GetValue<float>(values, "TrayPopUpTime", 0.3f);
    m_DisableAppButtonUntilLoaded = GetValue<bool>(values, "DisableAppButtonUntilLoaded", false);
    m_ReprioritizeInstalledApps = GetValue<bool>(values, "ReprioritizeInstalledApps", true);
    m_ShowInstalledApps = GetValue<bool>(values, "ShowInstalledApps", false);
    m_MaxNbIconToShow = GetValue<int>(values, "MaxNbIconToShow", 0);
    m_AutoScrollingEnabled = GetValue<bool>(values, "AutoScrollingEnabled", true);
    m_CycleType = GetValue<std::string>(values, "CycleType", "NoCycle");
    m_SuppressExitGate = GetValue<bool>(values, "SuppressExitGateOnSuccess", true);
    m_DestroyCrossPromoOnDisable = GetValue<bool>(values, "DestroyCrossPromoOnDisable", true);
}

void CrossPromoConfiguration::ReadApps(TableView values) {
    m_AppDetails.clear();
    const ListPtr codes = GetValue<ListPtr>(values, "AppDetails");
    if (!codes) {
        return;
    }
    for (const Boxed& entry : *codes) {
        const std::string code = entry.ToString();
        if ((!m_ShowInstalledApps && AppFilter::IsAppInstalled(code)) ||
            !OrvikNetworkDistributionUtility::IsAppAvailable(code)) {
            continue;
        }
        if (m_MaxNbIconToShow != 0 && static_cast<int>(m_AppDetails.size()) >= m_MaxNbIconToShow) {
            continue;
        }
        if (!OrvikNetworkCreativesConfiguration::GetAppMetadata(code) || m_AppDetails.contains(code)) {
            continue;
        }
        m_AppDetails.insert_or_assign(code, std::make_shared<CrossPromoAppData>(code));
    }
}

void CrossPromoConfiguration::MoveInstalledAppsLast() {
    AppTable notInstalled;
    AppTable installed;
    for (const auto& [code, app] : m_AppDetails) {
        (AppFilter::IsAppInstalled(code) ? installed : notInstalled).insert_or_assign(code, app);
    }
    for (const auto& [code, app] : installed) {
        notInstalled.insert_or_assign(code, app);
    }
    m_AppDetails = std::move(notInstalled);
}

eType CrossPromoConfiguration::Cycle() const {
    return OrvikNetwork::Hub::Configurations::OrvikNetworkHubCycle::CycleType(m_CycleType);
}

void CrossPromoConfiguration::FilterAppsByCycleType() {
    Rotate(true);
}

void CrossPromoConfiguration::Rotate(bool advanceSession) {
    const int count = static_cast<int>(m_AppDetails.size());
    switch (Cycle()) {
    case eType::NoCycle:
        m_AppIndex = 0;
        break;
    case eType::SessionCycle:
        if (advanceSession) {
            m_AppIndex = NextIndex(m_AppIndex, count);
        }
        break;
    case eType::ResumeCycle:
        m_AppIndex = SaveManager::Instance().Load(APP_POSITION_SAVE_KEY, m_AppIndex);
        break;
    }
    if (m_AppIndex >= count || m_AppIndex < 0) {
        m_AppIndex = 0;
    }
    m_ReorderedCodes.clear();
    for (int i = 0; i < count; ++i) {
        m_ReorderedCodes.push_back(m_AppDetails.nth((m_AppIndex + i) % count)->first);
    }
    if (const auto pinned = std::ranges::find(m_ReorderedCodes, PINNED_APP); pinned != m_ReorderedCodes.end()) {
        m_ReorderedCodes.erase(pinned);
        const auto place = std::min(static_cast<size_t>(PINNED_APP_INDEX), m_ReorderedCodes.size());
        m_ReorderedCodes.insert(m_ReorderedCodes.begin() + static_cast<std::ptrdiff_t>(place), std::string(PINNED_APP));
    }
    AppTable reordered;
    for (const std::string& code : m_ReorderedCodes) {
        reordered.insert_or_assign(code, m_AppDetails.at(code));
    }
    m_AppDetails = std::move(reordered);
}

void CrossPromoConfiguration::SaveAppCycleSettings() {
    if (Cycle() == eType::ResumeCycle) {
        m_AppIndex = NextIndex(m_AppIndex, static_cast<int>(m_AppDetails.size()));
    }
    SaveManager::Instance().Save(APP_POSITION_SAVE_KEY, m_AppIndex, true);
}

std::shared_ptr<CrossPromoAppData> CrossPromoConfiguration::Item(std::string_view code) const {
    const auto found = m_AppDetails.find(std::string(code));
    return found == m_AppDetails.end() ? nullptr : found->second;
}

std::vector<std::string> CrossPromoConfiguration::GetRemoteTextureUris() const {
    std::vector<std::string> uris;
    for (const auto& [code, app] : m_AppDetails) {
        if (const auto metadata = app->AppMetadata()) {
            URIExtensions::BuildAssetURI(metadata->IconURIInfo, uris);
        }
    }
    for (const std::string* path : {&m_MaskImagePath, &m_HighlightImagePath}) {
        if (std::string address = path->empty() ? "" : URIExtensions::BuildAssetURI(*path); !address.empty()) {
            uris.push_back(std::move(address));
        }
    }
    return uris;
}

} // namespace Orvik::CrossPromo
