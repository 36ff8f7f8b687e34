#include "persistence/configuration/url_map.h"

#include "core/singletons/core_services.h"
#include "localization/i_localization_service.h"

void UrlMap::Load(const TablePtr& table) {
    m_UrlMap.clear();
    if (!table) {
        return;
    }
    for (const auto& [key, value] : *table) {
        const auto* url = value.TryAs<std::string>();
        if (!key.empty() && url != nullptr && !url->empty()) {
            m_UrlMap[key] = *url;
        }
    }
}

std::optional<std::string> UrlMap::GetValue(std::string_view key) const {
    const auto entry = m_UrlMap.find(key);
    return entry != m_UrlMap.end() ? std::optional(entry->second) : std::nullopt;
}

std::string UrlMap::GetUrl() const {
    return GetValue(GetKey()).value_or(GetValue(DEFAULT_KEY).value_or(std::string(DEFAULT_URL)));
}

std::string LocalizedUrl::GetKey() const {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    return localization != nullptr && localization->GetLocale() ? localization->GetLocale()->ID() : "";
}
