#pragma once

#include "network/ui/ui_icon.h"

/// An app's icon beside a wide banner picture; a tap reports the app, or opens the poll when it asks for one.
class UIBanner : public Component {
public:
    using IconMetadata = UIIcon::IconMetadata;

    Callback<const IconMetadata&> ButtonTapped;

    void Describe(Fields& fields) override;

    void SetupBanner(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> banner, const std::string& storeKey,
                     const std::string& bannerName, const std::string& assetName);
    void SetupBanner(std::shared_ptr<IconMetadata> metadata);
    /// Bound to the banner's button in the scene.
    void OnIconClicked();
    [[nodiscard]] static Sprite SpriteFormTexture(const std::shared_ptr<Texture>& texture);

    [[nodiscard]] const std::shared_ptr<IconMetadata>& Metadata() const { return m_IconMetadata; }

protected:
    void OnDestroy() override;

private:
    Ref<OrvikStudios::OrvikUI::OUIImage> m_IconImage;
    Ref<OrvikStudios::OrvikUI::OUIImage> m_BannerImage;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::None;
    std::shared_ptr<Texture> m_BannerTextureToAssign;
    std::shared_ptr<IconMetadata> m_IconMetadata;
};
