/*
 * Works out the URL of the hub's header banner for the current language and starts its download.
 * The URL lives in per-app state, so the static getter can be read without a request object. It is
 * rebuilt once on Init and again whenever the localization service reports a new locale.
 */
#include "network/hub/screens/localized_header_request.h"

#include "core/singletons/core_services.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "localization/i_localization_service.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/screens/orvik_network_hub_more_orvik_ad_service.h"

namespace Orvik::OrvikNetwork::Hub {

namespace {

struct HeaderState {
    std::string url;
};

std::string LanguageTag() {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (!localization || !localization->GetLocale()) {
        return "EN";
    }
    std::string tag = localization->GetLocale()->ID();
    // Both pt-BR and pt_BR become PT; without a separator the whole ID is kept, so fr becomes FR.
    tag = Strings::ToUpper(tag.substr(0, tag.find_first_of("-_")));
    return tag.empty() ? "EN" : tag;
}

} // namespace

const std::string& LocalizedHeaderRequest::HeaderRemoteURL() {
    return PerApp<HeaderState>::Get().url;
}

void LocalizedHeaderRequest::Init() {
    if (auto* localization = CoreServices::Get<ILocalizationService>()) {
        localization->LocaleUpdated.Add(this, [this](const Locale&) { CacheHeader(); });
    }
    CacheHeader();
}

void LocalizedHeaderRequest::OnLocaleUpdated(const std::string&) {
    CacheHeader();
}

void LocalizedHeaderRequest::CacheHeader() {
    // The layout configuration has to exist first, which is why the ad service creates it before
    // calling Init; without it the previous URL is left as it was.
    if (!Services::OrvikNetworkHubMoreOrvikAdService::LayoutConfiguration()) {
        return;
    }
    std::string file(HEADER_FILE_NAME);
    file.replace(file.find("{0}"), 3, LanguageTag());
    std::string& url = PerApp<HeaderState>::Get().url;
    // Without a folder for the hub's pictures there is no banner to fetch, and the template's own stays.
    if (OrvikNetworkCreativesConfiguration::HubUIAssetPath().empty()) {
        url.clear();
        return;
    }
    url = OrvikNetworkCreativesConfiguration::HubUIAssetPath() + file;
    OrvikNetworkContentProvider::Download({url}, {});
}

} // namespace Orvik::OrvikNetwork::Hub
