/*
 * Shows an app's icon beside a wide banner and turns a tap into telemetry plus one of two
 * outcomes. Both setups end by storing the metadata that the tap later reads, so a tap before any
 * setup does nothing. The tap looks the app up by its acronym: a record that checks user interest
 * opens the poll with the banner texture, otherwise the ButtonTapped listener receives the
 * metadata.
 */
#include "network/ui/ui_banner.h"

#include "engine/base/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "network/core/creatives/graphic_extensions.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/gate/orvik_network_hub_user_interest_service.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/user_activity.h"

using namespace Orvik::OrvikNetwork::Hub;

void UIBanner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_IconImage", m_IconImage, Required);
    fields.Add("m_BannerImage", m_BannerImage, Required);
    fields.Add("m_AssetType", m_AssetType);
    fields.AddMethod("OnIconClicked", this, &UIBanner::OnIconClicked);
}

// The metadata overload sets the icon, then the banner is assigned here. A null banner leaves the
// image's present sprite alone but clears the texture kept for the poll.
void UIBanner::SetupBanner(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> banner, const std::string& storeKey,
                           const std::string& bannerName, const std::string& assetName) {
    auto metadata = std::make_shared<IconMetadata>();
    metadata->AppAcronym = bannerName;
    metadata->StoreKey = storeKey;
    metadata->IconTexture = std::move(icon);
    metadata->AppAssetName = assetName;
    SetupBanner(std::move(metadata));
    m_BannerTextureToAssign = std::move(banner);
    if (m_BannerTextureToAssign) {
        m_BannerImage->SetSprite(SpriteFormTexture(m_BannerTextureToAssign));
    }
}

// Stores even a null pointer, after which taps are ignored; without an icon texture the image
// keeps its current sprite.
void UIBanner::SetupBanner(std::shared_ptr<IconMetadata> metadata) {
    m_IconMetadata = std::move(metadata);
    if (m_IconMetadata && m_IconMetadata->IconTexture) {
        m_IconImage->SetSprite(SpriteFormTexture(m_IconMetadata->IconTexture));
    }
}

void UIBanner::OnIconClicked() {
    if (!m_IconMetadata) {
        return;
    }
    // Telemetry is written before the poll is considered, so the tap is recorded whichever way it
    // ends.
    UserActivity::CreativesTapped(m_IconMetadata->AppAcronym, m_IconMetadata->AppAssetName);
    UserActivity::AddToHubTelemery("cross_promo_type", EnumName(m_AssetType));
    UserActivity::AddToHubTelemery("app_name", m_IconMetadata->AppAcronym);
    AgeGateTelemetry::AddProperty("creative_name", m_IconMetadata->AppAssetName);
    const auto record = OrvikNetworkCreativesConfiguration::GetAppMetadata(m_IconMetadata->AppAcronym);
    if (record && record->CheckUserInterest) {
        // The poll, not the listener, answers a tap on an app that is not out yet.
        OrvikNetworkHubUserInterestService::PresentPopup(m_BannerTextureToAssign, "Hub", m_AssetType);
        return;
    }
    if (ButtonTapped) {
        ButtonTapped(*m_IconMetadata);
    }
}

Sprite UIBanner::SpriteFormTexture(const std::shared_ptr<Texture>& texture) {
    return GraphicExtensions::SpriteFromTexture(texture);
}

void UIBanner::OnDestroy() {
    m_BannerTextureToAssign = nullptr;
    if (m_BannerImage) {
        m_BannerImage->SetSprite({});
    }
}
