/*
 * Draws a logo where the base class draws the icon, while the icon texture stays in the metadata,
 * so a tap that opens the poll passes the icon and not the logo.
 */
#include "network/ui/ui_logo.h"

#include "engine/render/texture.h"
#include "input_ui/canvas/elements/oui_image.h"

void UILogo::SetupIcon(std::shared_ptr<Texture> iconTexture, std::shared_ptr<Texture> logoTexture,
                       const std::string& storeKey, const std::string& appname, const std::string& assetName) {
    auto metadata = std::make_shared<IconMetadata>();
    metadata->IconTexture = std::move(iconTexture);
    metadata->StoreKey = storeKey;
    metadata->AppAcronym = appname;
    metadata->AppAssetName = assetName;
    m_IconMetadata = std::move(metadata);
    // Must be stored before SetupIcon runs, since the override draws from this member and not from
    // the metadata.
    m_LogoTexture = std::move(logoTexture);
    SetupIcon();
}

void UILogo::SetupIcon() {
    ShowTexture(m_LogoTexture);
}

void UILogo::OnDestroy() {
    UIIcon::OnDestroy();
    m_LogoTexture = nullptr;
}
