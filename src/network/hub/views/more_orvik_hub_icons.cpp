#include "network/hub/views/more_orvik_hub_icons.h"

#include "engine/scene/fields.h"
#include "network/core/creatives/orvik_network_content_provider.h"
#include "network/telemetry/user_activity.h"
#include "network/ui/ui_icon.h"

namespace Orvik::OrvikNetwork::Hub::Services {

void MoreOrvikHubIcons::Describe(Fields& fields) {
    MoreOrvikView::Describe(fields);
    fields.Add("m_Template", m_Template, Required);
    fields.Add("m_IconsContainer", m_IconsContainer, Required);
    fields.Add("m_IconSize", m_IconSize);
}

void MoreOrvikHubIcons::CachedAd(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    m_CachedAd = cachedAd;
    // The grid needs no creative of its own: the icons came with the hub's first download.
    CacheSuccess();
}

void MoreOrvikHubIcons::CreateLayout(const std::shared_ptr<OrvikNetworkHubAdService::CachedAd>& cachedAd) {
    if (!cachedAd || !cachedAd->CurrentServingRequest) {
        return;
    }
    const std::vector<std::string>& names = cachedAd->CurrentServingRequest->Apps;
    int position = 0;
    for (const std::string& name : names) {
        const auto app = OrvikNetworkCreativesConfiguration::GetAppMetadata(name);
        if (!app || std::ranges::find(names, app->Name) == names.end()) {
            continue;
        }
        // Positions count every app of the campaign, shown or not.
        ++position;
        const auto iconUri = OrvikNetworkCreativesConfiguration::AppMetadata::SetWeightSelectedURI(app->IconURIInfo);
        const auto texture = iconUri ? OrvikNetworkContentProvider::GetTextureForUri(*iconUri) : nullptr;
        if (!texture) {
            continue;
        }
        UIIcon& icon = Instantiate(*m_Template, &m_IconsContainer->Owner());
        icon.Owner().SetActive(true);
        icon.ButtonTapped = {this, &MoreOrvikHubIcons::OnButtonClicked};
        BindTap(icon);
        icon.SetupIcon(texture, app->StoreKey, app->AppNameLine1, app->AppNameLine2, app->Name, *iconUri, position);
        UserActivity::CreativesDisplayed(app->Name, *iconUri, false);
        // The grid places the tile; its depth stays the container's, so the board does not cover it.
        icon.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        icon.GetTransform().SetLocalScale(Vector3(1.0f));
    }
}

} // namespace Orvik::OrvikNetwork::Hub::Services
