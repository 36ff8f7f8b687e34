#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "network/hub/gate/tappable_hub_asset.h"

struct Sprite;
class Texture;

namespace OrvikStudios::OrvikUI {
class IOUIButton;
class OUIImage;
class OUIText;
} // namespace OrvikStudios::OrvikUI

/// An app's icon on the hub's screens, with its title on one or two lines. A tap goes to the interest poll when the
/// app asks for one, else to whoever listens.
class UIIcon : public Component {
public:
    /// What a tap hands on: the app, its store key and the picture that was tapped.
    struct IconMetadata {
        std::string AppNameLine1;
        std::string AppNameLine2;
        std::string StoreKey;
        /// The app's code in the creatives catalogue.
        std::string AppAcronym;
        /// The creative's name.
        std::string AppAssetName;
        std::shared_ptr<Texture> IconTexture;
        int AppPosition = 1;
    };

    static constexpr std::string_view TITLE_FORMAT = "{0} {1}";

    Callback<const IconMetadata&> ButtonTapped;

    void Describe(Fields& fields) override;

    virtual void SetupIcon(std::shared_ptr<Texture> texture, const std::string& storeKey,
                           const std::string& applNameLine1, const std::string& applNameLine2,
                           const std::string& appname, const std::string& assetName, int iconPosition);
    virtual void EnableUI();
    virtual void DisableUI();
    virtual void ToggleTouch(bool enable);
    virtual void SetupIcon();
    /// Bound to the icon's button in the scene.
    void OnIconClicked();
    /// A release of the icon's canvas button, as a tap on the icon.
    void OnButtonReleased(OrvikStudios::OrvikUI::IOUIButton& button);
    [[nodiscard]] static Sprite TextureToSprite(const std::shared_ptr<Texture>& texture);

    [[nodiscard]] const std::shared_ptr<IconMetadata>& Metadata() const { return m_IconMetadata; }
    [[nodiscard]] TappableHubAsset::eType AssetType() const { return m_AssetType; }

    bool m_UserInterestSupported = true;
    bool SplitTitle = true;

protected:
    void OnDestroy() override;
    /// The texture the image shows, and what a tap hands on.
    [[nodiscard]] std::shared_ptr<Texture> TappedTexture() const;
    void ShowTexture(const std::shared_ptr<Texture>& texture);

    Ref<OrvikStudios::OrvikUI::OUIImage> m_IconImage;
    TappableHubAsset::eType m_AssetType = TappableHubAsset::eType::None;
    Ref<OrvikStudios::OrvikUI::OUIText> m_AppNameLine1;
    Ref<OrvikStudios::OrvikUI::OUIText> m_AppNameLine2;
    Ref<OrvikStudios::OrvikUI::OUIText> m_SingleLineAppName;
    std::shared_ptr<IconMetadata> m_IconMetadata;
};
