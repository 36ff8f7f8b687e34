/*
 * Shows an app's icon and title and routes a tap on it. The full setup turns the icon's parent on,
 * builds fresh metadata and calls the virtual SetupIcon without arguments to draw it, so a
 * subclass can draw something else. A tap reads that metadata: if the app has somewhere to go, it
 * records telemetry, then either opens the interest poll or calls the ButtonTapped listener, not
 * both.
 */
#include "network/ui/ui_icon.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_text.h"
#include "network/core/creatives/graphic_extensions.h"
#include "network/core/creatives/orvik_network_creatives_configuration.h"
#include "network/hub/gate/orvik_network_hub_user_interest_service.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/user_activity.h"

void UIIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_IconImage", m_IconImage, Required);
    fields.Add("m_UserInterestSupported", m_UserInterestSupported);
    fields.Add("SplitTitle", SplitTitle);
    fields.Add("m_AssetType", m_AssetType);
    fields.Add("m_AppNameLine1", m_AppNameLine1);
    fields.Add("m_AppNameLine2", m_AppNameLine2);
    fields.Add("m_SingleLineAppName", m_SingleLineAppName);
    fields.AddMethod("OnIconClicked", this, &UIIcon::OnIconClicked);
}

void UIIcon::SetupIcon(std::shared_ptr<Texture> texture, const std::string& storeKey, const std::string& applNameLine1,
                       const std::string& applNameLine2, const std::string& appname, const std::string& assetName,
                       int iconPosition) {
    EnableUI();
    // A new object is made for each setup instead of changing the old one, so whoever holds a copy
    // of the earlier pointer keeps the earlier app's data.
    auto metadata = std::make_shared<IconMetadata>();
    metadata->IconTexture = std::move(texture);
    metadata->AppNameLine1 = applNameLine1;
    metadata->AppNameLine2 = applNameLine2;
    metadata->StoreKey = storeKey;
    metadata->AppAcronym = appname;
    metadata->AppAssetName = assetName;
    metadata->AppPosition = iconPosition;
    m_IconMetadata = std::move(metadata);
    SetupIcon();
}

// Without a texture nothing is drawn, titles included, so the previous icon and names stay in
// place.
void UIIcon::SetupIcon() {
    if (!m_IconMetadata || !m_IconMetadata->IconTexture) {
        return;
    }
    ShowTexture(m_IconMetadata->IconTexture);
    // SplitTitle picks the layout: "First" and "Second" fill two labels, or become "First Second"
    // in the single one. When split, both labels must be bound or neither is written.
    if (SplitTitle) {
        if (m_AppNameLine1 && m_AppNameLine2) {
            m_AppNameLine1->SetValue(m_IconMetadata->AppNameLine1);
            m_AppNameLine2->SetValue(m_IconMetadata->AppNameLine2);
        }
    } else if (m_SingleLineAppName) {
        m_SingleLineAppName->SetValue(fmt::format("{} {}", m_IconMetadata->AppNameLine1, m_IconMetadata->AppNameLine2));
    }
}

// Acts on the parent of the image's object, so whatever else sits under that parent appears and
// vanishes with the icon; an image without a parent is unaffected.
void UIIcon::EnableUI() {
    if (m_IconImage->Owner().Parent()) {
        m_IconImage->Owner().Parent()->SetActive(true);
    }
}

void UIIcon::DisableUI() {
    if (m_IconImage->Owner().Parent()) {
        m_IconImage->Owner().Parent()->SetActive(false);
    }
}

void UIIcon::ToggleTouch(bool enable) {
    m_IconImage->SetRaycastTarget(enable);
}

void UIIcon::OnButtonReleased(OrvikStudios::OrvikUI::IOUIButton& /*button*/) {
    OnIconClicked();
}

void UIIcon::OnIconClicked() {
    if (!m_IconMetadata) {
        return;
    }
    const auto record = OrvikNetworkCreativesConfiguration::GetAppMetadata(m_IconMetadata->AppAcronym);
    // A tap needs a store key or a record with a URL. With neither it ends here, ahead of the
    // telemetry, so it is not recorded.
    if (m_IconMetadata->StoreKey.empty() && (!record || record->Url.empty())) {
        return;
    }
    UserActivity::AddToHubTelemery("cross_promo_type", EnumName(m_AssetType));
    UserActivity::CreativesTapped(m_IconMetadata->AppAcronym, m_IconMetadata->AppAssetName);
    UserActivity::AddToHubTelemery("app_name", m_IconMetadata->AppAcronym);
    AgeGateTelemetry::AddProperty("creative_name", m_IconMetadata->AppAssetName);
    // Clearing m_UserInterestSupported keeps this icon off the poll; its tap then reaches the
    // listener even when the record asks for the check.
    if (record && record->CheckUserInterest && m_UserInterestSupported) {
        // The poll, not the listener, answers a tap on an app that is not out yet.
        Orvik::OrvikNetwork::Hub::OrvikNetworkHubUserInterestService::PresentPopup(TappedTexture(), "Hub", m_AssetType);
        return;
    }
    if (ButtonTapped) {
        ButtonTapped(*m_IconMetadata);
    }
}

Sprite UIIcon::TextureToSprite(const std::shared_ptr<Texture>& texture) {
    return GraphicExtensions::SpriteFromTexture(texture);
}

std::shared_ptr<Texture> UIIcon::TappedTexture() const {
    return m_IconMetadata ? m_IconMetadata->IconTexture : nullptr;
}

void UIIcon::ShowTexture(const std::shared_ptr<Texture>& texture) {
    if (texture) {
        m_IconImage->SetSprite(TextureToSprite(texture));
    }
}

void UIIcon::OnDestroy() {
    // Letting go of the sprite lets go of the downloaded picture; a picture of the template itself stays with it.
    if (m_IconImage) {
        m_IconImage->SetSprite({});
    }
}
